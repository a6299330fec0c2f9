// The ways into an account and out of it.

#include "app/account/AccountPanel.h"
#include "app/account/AgeGate.h"
#include "app/account/DeletePanel.h"
#include "app/account/EntryPage.h"
#include "app/connect/ConnectPanel.h"
#include "app/connect/Splash.h"
#include "app/referral/ReferralPanel.h"
#include "app/update/UpdateGate.h"
#include "root/Telemetry.h"
#include "table/TableScene.h"
#include "ui/Settings.h"

namespace Devaze::Game {
namespace {

constexpr const char* SessionEndedText =
    "A sessão da sua conta terminou (a senha foi trocada). Entre de novo com o seu e-mail.";

}  // namespace

// Takes over a client that is connected to no account yet and must not be null, as it is read at
// once.
void AppRoot::ShowEntry(std::shared_ptr<PokerClient> client, std::string_view message) {
    _entryNet = std::move(client);
    // An ended session outranks the caller's message. The mark is then cleared, so the same client
    // does not report it again.
    if (_entryNet->SessionWasEnded) message = SessionEndedText;
    _entryNet->ClearSessionEnded();

    _splash->Hide();
    _connectPanel->Hide();
    HideMenu();
    _entryPanel->Show(message);
}

Task<> AppRoot::CompleteEntryAsync(std::string toast) {
    _entryPanel->Hide();
    _accountPanel->Hide();
    // Set before GreetAsync runs, so a player who has just chosen how to enter is not invited to
    // save the account straight away.
    _welcomeShown = true;
    _splash->Show("Entrando...");
    // The client moves from the entry slot to the active one, leaving the first empty. If entering
    // is cancelled, the exception also skips the toast.
    co_await EnterHomeAsync(std::exchange(_entryNet, nullptr));
    ShowToast(toast);
}

// Fails with a `CancelledError` when the player is signed out before it ends.
Task<> AppRoot::EnterHomeAsync(std::shared_ptr<PokerClient> client) {
    _net = std::move(client);
    _clientEvents += _net->SessionEnded.Subscribe([this] { OnSessionEnded(); });
    _clientEvents += _net->Notified.Subscribe(
        [this](int code, const std::string&, const NoticeDto& notice) { OnNotice(code, notice); });
    Telemetry::OnLoggedIn(_net, _net->CreatedAccount);

    // Begun before the first wait, so that a change of account during ShowHomeAsync can be noticed
    // afterwards.
    const ServerCall entry = BeginCall();
    _splash->Hide();
    co_await ShowHomeAsync();
    if (entry.AccountChanged()) throw CancelledError();
    co_await GreetAsync();

    CheckWelcomeBack(true);
    OnHomeShownConta();
    OnHomeShownModeracao();
}

// A returning guest is invited to save the account, and a newcomer is shown the tutorial.
Task<> AppRoot::GreetAsync() {
    if (!_welcomeShown) {
        co_await RefreshAccountAsync();
        if (_accountInfo && _accountInfo->IsGuest() && _menuVisible && !_accountPanel->IsShown()) {
            _welcomeShown = true;
            // The tutorial would compete with the invitation, so CloseAccountPanel offers it
            // later.
            _tutorialPending = true;
            OpenAccountPanel(true, true);
            co_return;
        }
    }
    OfferTutorial();
}

void AppRoot::OfferTutorial() {
    _tutorialPending = false;
    // The exchange marks the offer as made and yields the old mark, so a second call opens
    // nothing. A finished tutorial stops the test before the mark is touched.
    if (!Settings::TutorialDone() && !std::exchange(_tutorialOffered, true)) OpenTutorial();
}

void AppRoot::OnSessionEnded() {
    // The table and casino screens are left while the client is still in place; ReturnToEntry then
    // drops it.
    if (_table->IsShown()) _table->Exit();
    ExitCasinoScreens();
    GoTo(TabHome);
    ReturnToEntry(SessionEndedText);
}

void AppRoot::ReturnToEntry(std::string_view message) {
    _welcomeShown = false;
    ShowEntry(DropClient(), message);
}

void AppRoot::OnAccountDeleted() {
    if (_net) DropClient();
    _entryNet.reset();
    _entryPanel->Hide();
    HideMenu();
    AgeGate::ForgetAcceptance();
    _agePanel->ShowAgeGate();
    ShowToast("Conta excluída. Os seus dados foram apagados.");
}

std::shared_ptr<PokerClient> AppRoot::DropClient() {
    // Subscriptions go first, so the old client can no longer call into the app while it is taken
    // apart.
    _clientEvents.Clear();
    auto client = std::exchange(_net, nullptr);

    // Read before CloseOverlays, so that a forced update can be put back on screen afterwards.
    const bool mustUpdate = _updateGate->IsForced();
    CloseOverlays();
    if (mustUpdate) _updateGate->Open();
    _accountPanel->Hide();
    _referralPanel->Hide();
    _deletePanel->Hide();

    ResetAccount();
    return client;
}

}  // namespace Devaze::Game
