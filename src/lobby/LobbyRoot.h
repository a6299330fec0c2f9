#pragma once

#include "cardgames/CardGamesRoot.h"
#include "social/SocialRoot.h"
#include "store/StoreRoot.h"

namespace Devaze::Game {

class CampaignPanel;
class CamposPanel;
class DailyPanel;
class FreerollPanel;
class OmahaPanel;
class TableScene;

/// The root's share of the menu: home, the lobby, and the ways into and out of a poker game.
class LobbyRoot : public CardGamesRoot, public SocialRoot, public StoreRoot {
public:
    LobbyRoot();
    ~LobbyRoot() override;

    void GoTo(MenuTab tab) override;
    Task<> RefreshHomeAsync() override;
    Task<> LoadProfileAsync() override;
    Task<> LoadItems() override;
    void UpdateHeader() override;
    void UpdateMenu() override;
    void AddChips(int amount) override;
    void ExtrasChanged() override;
    void SetAchievementsNew(int count) override;
    Task<> EnterCustomAsync(Join join, EnterTexts texts) override;

    /// Leaves whichever game shows.
    void ExitToMenuFromReminder();

    virtual void OpenTutorial() = 0;

protected:
    /// Builds the menu, hidden, with every tab's page.
    void BuildMenu(Node& root);
    void BuildLoading(Node& root);
    void OnCollectionChanged();
    Task<> OnLeaveRequested();

    /// Shows the home tab and loads the player's data. The shell's welcome and tutorial come after it.
    Task<> ShowHomeAsync();
    /// The Back key.
    void TickLobby();
    /// While the menu shows: the open tab's tick, and the periodic refresh.
    void TickMenu();

    // What the menu needs of the shell.

    /// Returns the page's root.
    virtual Node& BuildSettingsPage(Node& stage) = 0;
    virtual void OnSettingsShown() = 0;
    virtual void TickSettings() = 0;
    /// The splash, or the connect, account, age, deletion or referral panel.
    virtual bool ShellPanelShown() const = 0;
    /// A forced update gate, which the Back key does not close.
    virtual bool RefusesBack(const Overlay& overlay) const = 0;

    std::unique_ptr<TableScene> _table;

    // A fresh reply is a fresh object: the reminders tell by that when it arrived.
    std::shared_ptr<const WheelDto> _wheelData;
    std::shared_ptr<const FreerollDto> _freeroll;
    std::shared_ptr<const std::vector<TournamentDto>> _tournaments = std::make_shared<std::vector<TournamentDto>>();

    FreerollPanel* _freerollPanel = nullptr;
    DailyPanel* _dailyPanel = nullptr;
    CampaignPanel* _campaignPanel = nullptr;
    CamposPanel* _camposPanel = nullptr;
    OmahaPanel* _omahaPanel = nullptr;
};

}  // namespace Devaze::Game
