// Chips and the premium pass are bought on the web store's page, which credits them on the game server.

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "store/StoreRoot.h"
#include "store/StoreStyle.h"
#include "store/pass/PassPage.h"
#include "store/shop/AppStoreIap.h"
#include "store/shop/ShopPage.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr double StoreWatchSeconds = 600;

}  // namespace

Task<> StoreRoot::LoadStorePacks(bool force) {
    if (_storeBusy) co_return;
    const std::string store = StoreUrl();
    // Without a store address the packs are switched off, and both pages lose a price they may
    // have shown before.
    if (store.empty()) {
        _shopPage->ShowPacksOff();
        _shopPage->SetPassPrice("");
        _passPage->SetStore("", true);
        co_return;
    }

    // An offer may have filled the cache, so the pages need not have seen what it holds.
    const auto& config = _storeConfig.Held();
    // What is held is shown at once, even when stale, and a fetch may then replace it. The loading
    // state appears only with nothing to show.
    config ? ShowStore(*config) : _shopPage->ShowPacksLoading();
    if (_storeConfig.IsFresh() && !force) co_return;

    // Set after the early returns and held across the wait, so a second call meanwhile stops at
    // the first line, even a forced one.
    const BusyScope busy(_storeBusy);
    const auto failure = co_await _storeConfig.Fetch(store);
    if (failure) Log::Warning("Falha ao buscar os pacotes da loja em " + store + ": " + *failure);
    // The reference is to the cache's own optional, so it now sees the new configuration. After a
    // failure an older one is shown again; the error needs an empty cache.
    config ? ShowStore(*config) : _shopPage->ShowPacksError();
}

void StoreRoot::ShowStore(const StoreConfigDto& config) {
    const std::string passPrice = config.pass.priceCents > 0 ? ShopPage::Price(config.pass.priceCents) : "";
    _shopPage->ShowPacks(config);
    _shopPage->SetPassPrice(passPrice);
    _passPage->SetStore(passPrice, false);
}

void StoreRoot::BuyPack(const StorePackDto& pack) {
    OpenStoreItem(pack.id, pack.chips);
}

void StoreRoot::BuyPass() {
    if (StoreUrl().empty()) return ShowToast("O passe premium não está disponível nesta versão do aplicativo");
    // Without a configuration the pass is a default one, and the fallback id still lets the
    // purchase page open.
    const StorePassDto pass = _storeConfig.Held() ? _storeConfig.Held()->pass : StorePassDto();
    OpenStoreItem(Text::Or(pass.id, "passe"), pass.bonusChips);
}

Task<> StoreRoot::OpenStoreItem(std::string itemId, int expectedChips) {
    if (!IsConnected()) co_return ShowToast("Sem conexão com o servidor");
    if (!_accountInfo) co_await RefreshAccountAsync();
    // Checked again because the refresh can end without an account.
    if (!_accountInfo) co_return ShowToast(kAccountUnconfirmed);

    // The store's page signs the buyer in with them.
    if (_accountInfo->Email.empty()) {
        OpenAccountPanel(true, false);
        co_return ShowToast("Para comprar, salve seu progresso com e-mail e senha");
    }

    // The watch is armed before the page opens, so the balance noted is the one from before the
    // purchase.
    _storeWatchBefore = _chips;
    _storeWatchGoal = expectedChips;
    _storeWatchUntil = Clock::Now() + StoreWatchSeconds;
    Device::Current().OpenUrl(StoreUrl() + "/?pacote=" + Text::PercentEncode(itemId));
}

void StoreRoot::CheckStoreDelivery() {
    if (_storeWatchUntil <= 0) return;
    // With 2000 chips before and a goal of 5000, delivery is seen at 7000. A goal below 1 cannot
    // be recognised by the balance, so such a watch ends by time.
    const bool delivered = _storeWatchGoal >= 1 && int64_t{_chips} - _storeWatchBefore >= _storeWatchGoal;
    // Cleared before the announcement, so one delivery is celebrated once; running out of time
    // ends the watch silently.
    if (delivered || Clock::Now() > _storeWatchUntil) _storeWatchUntil = 0;
    if (!delivered) return;

    UpdateMenu();  // first, or its news of a higher table would replace the toast a moment later
    AnnounceWin("Compra recebida: +" + PageStyle::Chips(_storeWatchGoal) + " fichas!");
}

AppStoreIap* StoreRoot::Iap() {
    // Created on first use and then kept. While the feature is off this stays null, which callers
    // must check.
    if (AppStoreIap::Enabled && !_iap) {
        _iap = std::make_unique<AppStoreIap>(
            std::bind_front(&StoreRoot::RedeemAppleAsync, this), [this](std::string_view text) { ShowToast(text); },
            [this] { LoadStorePacks(true); });
    }
    return _iap.get();
}

Task<IapAppleRedeemResultDto> StoreRoot::RedeemAppleAsync(std::string signedTransaction) {
    const ServerCall call = BeginCall();
    // Without a call the caller gets a default result instead of a wait.
    if (!call) co_return {};
    co_return co_await call->RedeemAppleAsync(signedTransaction);
}

void StoreRoot::RestorePurchases() {
    if (AppStoreIap* iap = Iap()) iap->Restore();
}

}  // namespace Devaze::Game
