// What the app asks of the server unprompted: whether there is a newer version, and a welcome-back gift.

#include "app/AppRoot.h"
#include "app/update/UpdateGate.h"
#include "net/AppVersionApi.h"
#include "platform/core/Clock.h"
#include "store/rewards/WelcomeBackPanel.h"

namespace Devaze::Game {
namespace {

constexpr int kVersionTimeoutSeconds = 6;
constexpr double kWelcomePeriodSeconds = 60;
constexpr double kWelcomeRetrySeconds = 3;

}  // namespace

void AppRoot::OnAppStartConta() {
    const int opens = Prefs().GetInt(kAppOpensKey);
    // Stops at the largest int instead of overflowing.
    if (opens < std::numeric_limits<int>::max()) Prefs().SetInt(kAppOpensKey, opens + 1);
    Prefs().Save();
    CheckUpdateAsync();
}

Task<> AppRoot::CheckUpdateAsync() {
    const std::string store = StoreUrl();
    const int code = AppVersionApi::CurrentCode();
    if (store.empty() || code < 1) co_return;

    auto info = co_await AppVersionApi::FetchAsync(store, kVersionTimeoutSeconds);
    if (!info) co_return;

    const std::string prefix = Endpoint.UpdateUrlPrefix();
    // An address that the gate does not accept gives way to one under the endpoint's own prefix,
    // or to none when there is no prefix.
    if (!UpdateGate::IsTrusted(info->url, prefix)) info->url = prefix.empty() ? "" : prefix + "download/Pindorel.apk";

    // Below minCode the gate shows even if it was postponed. With code 5, minCode 5 and latestCode
    // 6 it shows unless postponed.
    const bool force = code < info->minCode;
    if (force || (code < info->latestCode && !UpdateGate::WasPostponed(*info))) _updateGate->Show(*info, force);
}

// `force` skips only the wait between checks, not the busy and connection tests.
Task<> AppRoot::CheckWelcomeBack(bool force) {
    if (_welcomeBusy || !IsConnected()) co_return;
    if (!force && Clock::Unscaled() < _welcomeNextCheck) co_return;

    const auto canShow = [this] { return _menuVisible && !_welcomePanel->IsOpen(); };
    _welcomeWanted = !canShow();
    // Set before the request, so a failed one also waits the full 60 seconds. A hidden menu or an
    // open panel means another try after 3.
    _welcomeNextCheck = Clock::Unscaled() + (_welcomeWanted ? kWelcomeRetrySeconds : kWelcomePeriodSeconds);
    if (_welcomeWanted) co_return;

    const ServerCall call = BeginCall(_welcomeBusy);
    const auto gift = co_await call.Ask(call->GetWelcomeBackAsync(), "Falha ao consultar o bem-vindo de volta: ");
    // Asked again because the menu may have gone while the answer was on its way.
    if (gift && gift->available && canShow()) _welcomePanel->Show(*gift);
}

void AppRoot::TickColecao() {
    // The time is tested here, so the forced call does not run ahead of the retry delay.
    if (_welcomeWanted && _menuVisible && Clock::Unscaled() >= _welcomeNextCheck) CheckWelcomeBack(true);
}

}  // namespace Devaze::Game
