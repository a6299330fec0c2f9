/*
 * Starts server calls tied to the current sign-in, switches the menu on and off, and clears the
 * player's data when the account is left.
 */
#include "root/RootContext.h"

#include "platform/core/Clock.h"
#include "ui/catalog/Blocklist.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

ServerCall RootContext::BeginCall() const {
    return {_net, _signIn, nullptr};
}

ServerCall RootContext::BeginCall(bool& busy) const {
    if (!_net || busy) return {};
    return {_net, _signIn, &busy};
}

void RootContext::ShowMenu() {
    _menu->Show();
    _menuVisible = true;
}

void RootContext::HideMenu() {
    _menu->Hide();
    _menuVisible = false;
}

void RootContext::ReturnFromGame() {
    ShowMenu();
    GoTo(TabHome);
    _nextRefresh = Clock::Now() + 0.5;
    LoadProfileAsync();
    RefreshHomeAsync();
}

void RootContext::OpenWithClient(Overlay& overlay) const {
    if (_net) overlay.Open();
}

void RootContext::ResetAccount() {
    // Calls begun earlier hold the old number, so their Ask throws instead of delivering a reply
    // for the previous account.
    ++_signIn;
    _chips = 0;
    _profile.reset();
    _rewards.reset();
    _accountInfo.reset();
    // Raised after the fields are cleared, so handlers already find them empty.
    AccountReset.Raise();
    Collection::Reset();
    Blocklist::Clear();
}

}  // namespace Devaze::Game
