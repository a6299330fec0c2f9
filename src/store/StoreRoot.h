#pragma once

#include "platform/core/Coalescer.h"
#include "root/RootContext.h"
#include "store/StoreConfigCache.h"

namespace Devaze::Game {

class AchievementsPanel;
class AlbumPanel;
class AppStoreIap;
class LowChipsOffer;
class PassPage;
class PurchaseCelebration;
class ShopPage;
class SpecialOffer;
class SpecialOfferPanel;
class WelcomeBackPanel;
class WheelPanel;

/// The root's share of the shop, the pass, offers and rewards.
class StoreRoot : public virtual RootContext {
public:
    StoreRoot();
    ~StoreRoot() override;

    void OpenWheel();
    void OpenAchievements() override;
    void OpenAlbum() override;

    // Purchases (StorePurchases.cpp)

    /// Gives the shop its packs and both pages the price of the pass. `force` fetches even what is fresh.
    Task<> LoadStorePacks(bool force);
    void BuyPack(const StorePackDto& pack);
    void BuyPass();
    void RestorePurchases();

    // Missions, the pass and claims (StoreClaims.cpp)

    Task<> LoadMissions();
    Task<> LoadPass();
    Task<> ClaimDaily();
    Task<> ClaimRescue();
    Task<> ClaimMission(std::string id);
    void ClaimPass(const std::string& track, int level);
    void ClaimPassAll();
    void RefreshRewards() { RefreshHomeAsync(); }
    void OpenPassTab() { GoTo(TabPass); }

    /// "A, B ×2, C", and from four items on "A, B e mais 2 itens".
    static std::string ItemNames(const std::vector<ItemRefDto>& items);

    // Offers

    /// A hidden button that shows while there is a special offer, and opens it.
    void AddOfertaButton(Node& parent, Rect area, bool wide);
    /// The player has started a voluntary pause: the special offer asks the server again before it opens.
    void ForgetOfertaPause();
    /// Nothing covers or replaces the menu, so an offer may open by itself.
    bool OfertaPodeAbrir() const;
    SpecialOfferPanel& OfertaPanel() const { return *_ofertaPanel; }

protected:
    void SetPassBadge();
    /// After fresh rewards: ends the watch for a purchase once its chips have come.
    void CheckStoreDelivery();
    /// Offers a pack to a player who has run low, once in a run.
    Task<> MaybeOfferChips();
    void RefreshOferta();
    void TickOfertas();

    std::unique_ptr<ShopPage> _shopPage;
    std::unique_ptr<PassPage> _passPage;
    /// On the tab bar.
    Ref<Image> _passBadge;

    std::optional<PassDto> _pass;
    std::optional<MissionsDto> _missions;
    /// Above 0 while a purchase is watched for; on the frame clock.
    double _storeWatchUntil = 0;

    WheelPanel* _wheelPanel = nullptr;
    AchievementsPanel* _achievementsPanel = nullptr;
    LowChipsOffer* _lowChipsOffer = nullptr;
    PurchaseCelebration* _celebration = nullptr;
    SpecialOfferPanel* _ofertaPanel = nullptr;
    AlbumPanel* _albumPanel = nullptr;
    WelcomeBackPanel* _welcomePanel = nullptr;

private:
    Task<> LoadMissionsOnce();
    Task<> LoadPassOnce();
    void ShowStore(const StoreConfigDto& config);
    Task<> OpenStoreItem(std::string itemId, int expectedChips);
    /// Null while app-store purchases are switched off.
    AppStoreIap* Iap();
    Task<IapAppleRedeemResultDto> RedeemAppleAsync(std::string signedTransaction);

    void ApplyClaim(const ClaimResultDto& result, std::string_view what);
    Task<> RunPassClaim(std::function<Task<PassClaimDto>(PokerClient&)> claim);
    void AnnounceWin(std::string_view toast);

    StoreConfigCache _storeConfig;
    bool _storeBusy = false;
    /// The balance when the purchase page opened, and the chips that the purchase should add to it.
    int _storeWatchBefore = 0;
    int _storeWatchGoal = 0;
    std::unique_ptr<AppStoreIap> _iap;

    Coalescer _missionLoads;
    Coalescer _passLoads;

    std::unique_ptr<SpecialOffer> _oferta;
    bool _lowChipsOffered = false;
};

}  // namespace Devaze::Game
