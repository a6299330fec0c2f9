#pragma once

#include "store/shop/FreeChipsCards.h"
#include "store/shop/PackTile.h"

namespace Devaze::Game {

/// The menu's Loja tab: free chips on the left, the web store's packs on the right. It shows what the root hands it.
class ShopPage {
public:
    ShopPage(StoreRoot& app, Node& stage);

    void Show(const RewardsDto& data);
    void Tick();

    // The four states of the packs area
    void ShowPacks(const StoreConfigDto& config);
    void ShowPacksLoading();
    void ShowPacksOff();
    void ShowPacksError();

    /// Empty for none.
    void SetPassPrice(const std::string& price);

    /// "R$ 1.000,00", "R$ -0,50".
    static std::string Price(int cents);
    /// The pack's own price text, or else its price in reais.
    static std::string Price(const StorePackDto& pack);

    Ref<Node> Root;

private:
    void BuildPassCard();
    void BuildPacksCard();
    void FillPacks(std::string_view info, const std::vector<StorePackDto>& packs = {});

    StoreRoot& _app;
    DailyCard _daily;
    RescueCard _rescue;
    Ref<Button> _passBtn;
    Ref<Label> _packInfo;
    Ref<Button> _packRetry;
    std::vector<std::unique_ptr<PackTile>> _tiles;
    Subscription _accountReset;
};

}  // namespace Devaze::Game
