/*
 * Loads the cosmetic shop, tracks the open tab and selected item, and buys or equips through the
 * server. Load fills _data and calls BuildTab, which draws from it; a purchase or an equip changes
 * _data or Collection and is then drawn the same way. One button serves both: an owned item is
 * equipped at once, another is bought on a confirming tap. Both requests share _busy, and OnAction
 * ignores taps while it is set.
 */
#include "social/profile/CosmeticShopPanel.h"

#include "platform/core/Text.h"
#include "ui/catalog/Collection.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

CosmeticShopPanel::CosmeticShopPanel(SocialRoot& app)
    : OverlayOf(app, "CosmeticShopPanel", "VITRINE DE ESTILO", Lux::GoldLight) {
    BuildWidgets();
    _accountReset = App.AccountReset.Subscribe([this] {
        // Without data BuildTab returns early, so the old account's items and balance cannot be
        // drawn again.
        _data.reset();
        ShowLoading();
    });
}

// For these kinds Collection decides, because Equip updates it and leaves the flags in _data as
// they were loaded.
bool CosmeticShopPanel::IsEquipped(const CosmeticDto& item) {
    if (item.kind == "felt") return item.id == Collection::Felt();
    if (item.kind == "cardback") return item.id == Collection::CardBack();
    if (item.kind == "frame") return item.id == Collection::Frame();
    return item.equipped;
}

std::string CosmeticShopPanel::CleanName(std::string_view name) {
    return Text::Replace(Text::Replace(Text::Replace(name, "Moldura ", ""), "Verso ", ""), "Feltro ", "");
}

void CosmeticShopPanel::OnOpen() {
    ShowLoading();
    Load();
}

void CosmeticShopPanel::Tick() {
    if (_purchase.JustExpired()) RefreshAction();
}

void CosmeticShopPanel::ShowLoading() {
    _purchase.Disarm();
    _selected.reset();
    _status->SetText("Carregando...");
    _balance->SetText("");
    _list.Clear();
    _preview->Hide();
}

Task<> CosmeticShopPanel::Load() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto shop = co_await call.Ask(call->GetCosmeticShopAsync(), "Falha ao carregar a vitrine: ");
    if (!shop) {
        _status->SetText("Não foi possível carregar agora");
        co_return;
    }
    _data = *shop;
    BuildTab();
}

void CosmeticShopPanel::SetTab(int index) {
    _tab = index;
    // _tab is already set here, since Select rebuilds the list from it. Selecting nothing lets
    // BuildTab choose an item.
    _tabs.Light(index);
    Select(std::nullopt);
}

void CosmeticShopPanel::Select(std::optional<std::string> id) {
    _selected = std::move(id);
    // A purchase armed on one item must not stay armed while the player looks at others.
    _purchase.Disarm();
    BuildTab();
}

void CosmeticShopPanel::OnAction() {
    const std::optional<CosmeticDto> item = Selected();
    if (!item || _busy || IsEquipped(*item)) return;
    if (item->owned) {
        Follow(Equip(*item));
    } else if (_purchase.Confirms(item->id)) {
        Follow(Buy(*item));
    } else {
        RefreshAction();
    }
}

Task<> CosmeticShopPanel::Follow(Task<> request) {
    // The request has already begun when it is passed in, so this finds _busy set and disables the
    // button. The BuildTab after the wait enables it again, also after a failure.
    RefreshAction();
    co_await request;
    BuildTab();
}

Task<> CosmeticShopPanel::Buy(CosmeticDto item) {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->BuyCosmeticAsync(item.kind, item.id), "Falha ao comprar o cosmético: ");
    if (!reply) co_return App.ShowToast("Não foi possível comprar agora");
    if (!reply->ok) co_return App.ShowToast(Text::Or(reply->error, "Não foi possível comprar"));

    // The app is given the difference and not the new total: 5000 chips before and 3800 after add
    // -1200.
    const double before = std::exchange(_data->chips, reply->chips);
    for (CosmeticDto& listed : _data->items) {
        if (listed.kind == item.kind && listed.id == item.id) listed.owned = true;
    }
    App.AddChips(ToInt(reply->chips - before));
    // A reply with neither frames nor felts is not taken as the player's collection.
    if (!reply->items.frames.empty() || !reply->items.felts.empty()) Collection::Set(reply->items);
    App.ExtrasChanged();
    Sfx::Play(Sfx::Kind::Win);
    Sfx::Play(Sfx::Kind::Coins, 0.8f);
    App.ShowToast("Comprado: " + CleanName(item.name) + "! Toque em USAR para equipar.");
}

Task<> CosmeticShopPanel::Equip(CosmeticDto item) {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->EquipItemAsync(item.kind, item.id), "Falha ao equipar o cosmético: ");
    if (!reply) co_return App.ShowToast("Não foi possível equipar agora");
    // Before the check for refusal, so that a refused request can still bring Collection up to
    // date.
    if (reply->items) Collection::Set(*reply->items);
    if (!reply->ok) co_return App.ShowToast(Text::Or(reply->error, "Não foi possível equipar"));

    App.ShowToast(CleanName(item.name) + " equipado!");
    App.ExtrasChanged();
}

}  // namespace Devaze::Game
