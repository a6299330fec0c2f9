#pragma once

#include "app/connect/ServerEndpoint.h"
#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

class AccessibilityPanel;
class AccountPanel;
class AgeGate;
class ConnectPanel;
class DeletePanel;
class EntryPage;
class HandRankingsPanel;
class LocalNotifier;
class NotificationSettingsPanel;
class ReferralPanel;
class ReportProblemPanel;
class ResponsiblePanel;
class RewardSnapshot;
class SessionReminder;
class SessionReminderPanel;
class SettingsPage;
class Splash;
class TutorialPanel;
class UpdateGate;

/// The stored count of starts, less those that showed the age gate.
inline constexpr const char* kAppOpensKey = "app_opens";

/// The app. It builds every screen when it is made, connects, and lives until the process ends. One exists at a time.
class AppRoot final : public LobbyRoot {
public:
    AppRoot();
    ~AppRoot() override;

    /// Call it once. It ends at the age gate, the connect panel, the entry page or a loaded home.
    Task<> StartAsync();

    // The server

    /// One whole attempt, from the splash onwards. It drops the current client and silences every older attempt.
    Task<> ConnectAsync();
    void OpenServerSettings();
    std::string StoreUrl() override { return Endpoint.StoreUrl(); }
    /// Opens "termos" or "privacidade" in the browser.
    void OpenLegal(std::string_view page);

    ServerEndpoint Endpoint;

    // The account

    /// The entry page is up, and nobody is signed in.
    bool AtEntry() const { return _entryNet != nullptr; }
    /// The client that account operations work on: the entry page's or the current one. Null while connecting.
    std::shared_ptr<PokerClient> AccNet() const { return _entryNet ? _entryNet : _net; }
    /// Keeps `IsBusy` true until the end of the scope.
    BusyScope HoldBusy() { return BusyScope(_busy); }
    /// Takes home the player whom the entry page's client has signed in.
    Task<> CompleteEntryAsync(std::string toast);

    void OpenAccountPanel(bool link, bool welcome) override;
    void CloseAccountPanel();
    /// Reads the player's data again. `switched` says that the account is another, not the same one with a new login.
    Task<> AfterAccountChangedAsync(bool switched);
    Task<> RefreshAccountAsync() override;
    Task<> LinkAppleToCurrentAccount();
    Task<> Logout();
    void OpenDeletePanel();
    void OnAccountDeleted();

    // Settings, help and responsible gaming

    void OpenRankings();
    void OpenTutorial() override;
    void OpenAccessibility();
    void OpenNotificationSettings();
    void OpenResponsibleCenter();
    void OpenReferralPanel() override;

private:
    // AppRoot.cpp
    void BuildUi();
    void BuildTable();
    void Tick();
    void OnFocus(bool focused);
    void OnPause(bool paused);
    void OnNotice(int code, const NoticeDto& notice);
    bool ShellPanelShown() const override;
    bool RefusesBack(const Overlay& overlay) const override;

    /// Adds the 28 overlays.
    void BuildExtraPanels();

    // connect/AppConnect.cpp
    Task<std::optional<std::string>> FindServerAsync(int attempt);
    Task<> ConnectLoginAsync(std::string host, int attempt);
    void ShowConnectPanel(const std::string& host, std::string_view reason);
    void OnConnectBack();

    // account/AppSession.cpp
    void ShowEntry(std::shared_ptr<PokerClient> client, std::string_view message);
    Task<> EnterHomeAsync(std::shared_ptr<PokerClient> client);
    Task<> GreetAsync();
    void OfferTutorial();
    void OnSessionEnded();
    void ReturnToEntry(std::string_view message);
    /// Lets go of the current client, which it returns, and of all that belonged to its account.
    std::shared_ptr<PokerClient> DropClient();

    // AppChecks.cpp
    void OnAppStartConta();
    Task<> CheckUpdateAsync();
    Task<> CheckWelcomeBack(bool force);
    void TickColecao();

    // settings/AppSettings.cpp
    Node& BuildSettingsPage(Node& stage) override;
    void OnSettingsShown() override;
    void TickSettings() override;
    /// After the overlays are built.
    void BuildPanelsConta();
    void TickConta();
    void OnFocusConta(bool focused);
    void OnHomeShownConta();

    std::unique_ptr<Splash> _splash;
    std::unique_ptr<ConnectPanel> _connectPanel;
    std::unique_ptr<EntryPage> _entryPanel;
    std::unique_ptr<AccountPanel> _accountPanel;
    std::unique_ptr<ReferralPanel> _referralPanel;
    std::unique_ptr<AgeGate> _agePanel;
    std::unique_ptr<DeletePanel> _deletePanel;
    std::unique_ptr<SettingsPage> _settingsPage;

    std::unique_ptr<SessionReminder> _reminder;
    std::unique_ptr<RewardSnapshot> _snapshot;
    std::unique_ptr<LocalNotifier> _notifier;

    HandRankingsPanel* _rankingsPanel = nullptr;
    TutorialPanel* _tutorialPanel = nullptr;
    AccessibilityPanel* _accessibilityPanel = nullptr;
    NotificationSettingsPanel* _notificationsPanel = nullptr;
    ReportProblemPanel* _reportPanel = nullptr;
    ResponsiblePanel* _rgPanel = nullptr;
    SessionReminderPanel* _reminderPanel = nullptr;
    UpdateGate* _updateGate = nullptr;

    Subscriptions _processEvents;
    Subscriptions _clientEvents;
    /// Signed out. There is never both this and a current client.
    std::shared_ptr<PokerClient> _entryNet;
    int _attempt = 0;
    /// What the last attempt found, for the connect panel.
    std::vector<std::string> _diag;

    /// The guest was invited to save the account, or chose a moment ago not to make one.
    bool _welcomeShown = false;
    bool _tutorialOffered = false;
    /// The tutorial waits for the account panel to close.
    bool _tutorialPending = false;

    bool _welcomeBusy = false;
    /// The check for a welcome-back gift waits for the menu to show.
    bool _welcomeWanted = false;
    /// On the unscaled clock.
    double _welcomeNextCheck = 0;
};

}  // namespace Devaze::Game
