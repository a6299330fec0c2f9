#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

class AchievementsPanel;
class AlbumPanel;
class LowChipsOffer;
class PurchaseCelebration;
class SpecialOfferPanel;
class WelcomeBackPanel;
class WheelPanel;
class PassPage;
class ShopPage;

/// The root's share of the shop, the pass, offers and rewards.
class StoreRoot : public virtual RootContext {
public:
    StoreRoot();
    ~StoreRoot() override;

    void OpenWheel();
    void OpenAchievements() override;
    void OpenAlbum() override;

    /// A hidden button that shows while there is a special offer, and opens it.
    void AddOfertaButton(Node& parent, Rect area, bool wide);

    Task<> LoadStorePacks(bool force);
    Task<> LoadMissions();
    Task<> LoadPass();

protected:
    void SetPassBadge();
    /// After fresh rewards: ends the watch for a purchase once its chips have come.
    void CheckStoreDelivery();
    Task<> MaybeOfferChips();
    Task<> RefreshOferta();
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
};

}  // namespace Devaze::Game
