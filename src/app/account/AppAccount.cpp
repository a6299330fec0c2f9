// What a signed-in player does with the account.

#include "app/account/AccountPanel.h"
#include "app/account/DeletePanel.h"
#include "app/settings/SettingsPage.h"
#include "net/SocialSignIn.h"
#include "platform/core/Text.h"
#include "root/Telemetry.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {

void AppRoot::OpenAccountPanel(bool link, bool welcome) {
    _accountPanel->Open(link, welcome);
    OverlayOpened();
}

void AppRoot::CloseAccountPanel() {
    _accountPanel->Hide();
    OverlayClosed();
    // GreetAsync puts the tutorial off while the invitation is open, and closing the panel is when
    // it gets its turn. Without a client there is no game to explain, so the offer waits.
    if (_tutorialPending && _net) OfferTutorial();
}

Task<> AppRoot::AfterAccountChangedAsync(bool switched) {
    if (switched) {
        // Another account invalidates everything held for the old one. After linking, only the
        // profile and the collection are dropped, to be read again below.
        ResetAccount();
        Telemetry::OnLoggedIn(_net, false);
        OnHomeShownModeracao();
    } else {
        _profile.reset();
        Collection::Reset();
    }
    // The profile and items are loaded before the home page is refreshed.
    co_await LoadProfileAsync();
    LoadItems();
    co_await RefreshHomeAsync();
    co_await RefreshAccountAsync();
}

Task<> AppRoot::RefreshAccountAsync() {
    if (!IsConnected()) co_return;
    const ServerCall call = BeginCall();
    _accountInfo = co_await call.Ask(call->GetAccountInfoAsync(), "Falha ao ler a conta: ");
    _settingsPage->ShowAccount(_accountInfo);
}

Task<> AppRoot::LinkAppleToCurrentAccount() {
    PokerClient::Problem problem;
    {
        // The inner scope ends this call, which was begun with the busy state, before
        // RefreshAccountAsync begins its own.
        const ServerCall call = BeginCall(_busy);
        if (!call) co_return;
        problem = co_await call->LinkSocialAsync(SocialSignIn::Apple);
    }
    if (!problem) {
        ShowToast("Apple ligada! Agora você entra nesta conta também com a Apple.");
        co_await RefreshAccountAsync();
    } else if (Text::ContainsIgnoreCase(*problem, "em uso")) {
        ShowToast(
            "Essa Apple já está ligada a outra conta. Entre nessa outra conta, use Ajustes › Excluir minha conta e "
            "tente de novo aqui.");
    } else if (*problem != PokerClient::kLoginCancelled) {
        ShowToast(*problem);
    }
}

Task<> AppRoot::Logout() {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    if (const PokerClient::Problem problem = co_await call->LogoutAsync()) {
        ShowToast(*problem);
    } else if (!call.AccountChanged()) {
        ReturnToEntry("Você saiu da conta. Escolha como quer entrar.");
    }
}

void AppRoot::OpenDeletePanel() {
    _deletePanel->Open();
}

}  // namespace Devaze::Game
