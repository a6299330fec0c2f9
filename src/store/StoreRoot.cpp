/*
 * Holds the parts of the store that touch several features: the reset on an account change, the
 * opening of panels and the two offers. The special offer runs in its own object, to which calls
 * are passed on; the low-chips offer is decided here, from the balance, the state of the menu and
 * the shared store configuration.
 */
#include "store/StoreRoot.h"

#include "store/offers/LowChipsOffer.h"
#include "store/offers/SpecialOffer.h"
#include "store/pass/PassPage.h"
#include "store/rewards/AchievementsPanel.h"
#include "store/rewards/AlbumPanel.h"
#include "store/rewards/WheelPanel.h"
#include "store/shop/AppStoreIap.h"
#include "store/shop/ShopPage.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr int LowChipsThreshold = 1000;

}  // namespace

// The offer keeps to the shared cache, which the header declares before it and which therefore
// exists first.
StoreRoot::StoreRoot() : _oferta(std::make_unique<SpecialOffer>(*this, _storeConfig)) {
    AccountReset.Add([this] {
        _pass.reset();
        _missions.reset();
        _missionLoads.Forget();
        _passLoads.Forget();
        // The watch compares balances, which mean nothing across two accounts. The badge is set
        // after the pass and missions are dropped, since it counts from them.
        _storeWatchUntil = 0;
        SetPassBadge();
        ForgetOfertaPause();
    });
}

StoreRoot::~StoreRoot() = default;

void StoreRoot::OpenWheel() {
    OpenWithClient(*_wheelPanel);
}

void StoreRoot::OpenAchievements() {
    OpenWithClient(*_achievementsPanel);
}

void StoreRoot::OpenAlbum() {
    OpenWithClient(*_albumPanel);
}

void StoreRoot::AnnounceWin(std::string_view toast) {
    Sfx::Play(Sfx::Kind::Win);
    ShowToast(toast);
}

void StoreRoot::AddOfertaButton(Node& parent, Rect area, bool wide) {
    _oferta->AddOfertaButton(parent, area, wide);
}

void StoreRoot::RefreshOferta() {
    _oferta->RefreshOferta();
}

void StoreRoot::TickOfertas() {
    _oferta->Tick();
}

void StoreRoot::ForgetOfertaPause() {
    _oferta->ForgetPause();
}

bool StoreRoot::OfertaPodeAbrir() const {
    return _menu && _menu->IsActive() && _menuVisible && !AnyOverlayOpen();
}

Task<> StoreRoot::MaybeOfferChips() {
    if (_lowChipsOffered || _chips >= LowChipsThreshold || !OfertaPodeAbrir() || StoreUrl().empty()) co_return;
    const ServerCall call = BeginCall();
    if (!call) co_return;

    // Set before the first wait, so a call made during the fetch stops at the check above.
    _lowChipsOffered = true;
    if (!_storeConfig.Held()) {
        const auto failure = co_await _storeConfig.Fetch(StoreUrl());
        if (failure) Log::Warning("Oferta de fichas: loja fora do ar (" + *failure + ")");
        // The wait may have outlasted the account or the menu, so both are checked again.
        if (failure || call.AccountChanged() || !_menuVisible) co_return;
    }
    // Taking the first pack relies on a held configuration having at least one.
    _lowChipsOffer->Show(_storeConfig.Held()->packages.front(), _rewards && _rewards->rescue.canClaim);
}

}  // namespace Devaze::Game
