#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

class AccessibilityPanel;
class NotificationSettingsPanel;
class ReportProblemPanel;
class ResponsiblePanel;
class SessionReminderPanel;
class TutorialPanel;
class UpdateGate;
class HandRankingsPanel;
class SettingsPage;

/// The app. It builds every screen when it is made, connects, and lives until the process ends. One exists at a time.
class AppRoot final : public LobbyRoot {
public:
    AppRoot();
    ~AppRoot() override;

    std::string StoreUrl() override;
    Task<> RefreshAccountAsync() override;
    void OpenAccountPanel(bool link, bool welcome) override;
    void OpenReferralPanel() override;
    void OpenTutorial() override;

private:
    /// Adds the 28 overlays.
    void BuildExtraPanels();

    Node& BuildSettingsPage(Node& stage) override;
    void OnSettingsShown() override;
    void TickSettings() override;
    bool ShellPanelShown() const override;
    bool RefusesBack(const Overlay& overlay) const override;

    std::unique_ptr<SettingsPage> _settingsPage;

    HandRankingsPanel* _rankingsPanel = nullptr;
    TutorialPanel* _tutorialPanel = nullptr;
    AccessibilityPanel* _accessibilityPanel = nullptr;
    NotificationSettingsPanel* _notificationsPanel = nullptr;
    ReportProblemPanel* _reportPanel = nullptr;
    ResponsiblePanel* _responsiblePanel = nullptr;
    SessionReminderPanel* _reminderPanel = nullptr;
    UpdateGate* _updateGate = nullptr;
};

}  // namespace Devaze::Game
