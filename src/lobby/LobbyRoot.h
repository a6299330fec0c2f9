#pragma once

#include "cardgames/CardGamesRoot.h"
#include "lobby/LobbyState.h"
#include "platform/core/Coalescer.h"
#include "platform/core/Routine.h"
#include "social/SocialRoot.h"
#include "store/StoreRoot.h"
#include "ui/catalog/Campos.h"

namespace Devaze::Game {

class CampaignPanel;
class CamposPanel;
class DailyPanel;
class FreerollPanel;
class HeaderBar;
class HomePage;
class OmahaPanel;
class TabBar;
class TableScene;

/// The root's share of the menu: home, the lobby, and the ways into and out of a poker game.
class LobbyRoot : public CardGamesRoot, public SocialRoot, public StoreRoot {
public:
    LobbyRoot();
    ~LobbyRoot() override;

    const LobbyState& Lobby() const { return _lobby; }

    // LobbyRoot.cpp: the menu

    void GoTo(MenuTab tab) override;
    void UpdateHeader() override;
    /// Brings every widget of the home page in line with the lobby's state.
    void UpdateMenu() override;
    void AddChips(int amount) override;
    void SetAchievementsNew(int count) override;

    // LobbyNavigation.cpp

    void SetGame(LobbyGame game);
    void OpenSub(LobbySub sub);
    void CloseSub();
    /// A category that has no page of its own opens its overlay instead.
    void OpenCategory(LobbyCat category);
    void CloseCategory();
    void SetStake(int stake);

    void OpenCampos();
    void OpenOmaha();
    void OpenFreeroll();
    void OpenDaily();
    void OpenCampaign();
    virtual void OpenTutorial() = 0;

    // LobbyRefresh.cpp

    Task<> RefreshHomeAsync() override;
    Task<> LoadProfileAsync() override;
    Task<> LoadItems() override;
    void ExtrasChanged() override;

    // LobbyFlows.cpp. Every entry does nothing while the root is busy or has no client.

    Task<> EnterCustomAsync(Join join, EnterTexts texts) override;
    Task<> EnterTableAsync(std::string tierId);
    Task<> EnterTournamentAsync(std::string tournamentId, bool useTicket);
    /// Pays with chips.
    void EnterTournament(const std::string& tournamentId);
    void EnterChallenge(const std::string& rpcId, const std::optional<std::string>& payload = {});
    /// The table takes the preset's felt and chips.
    void EnterCampo(const Campo& campo);
    /// The selected preset, when it is unlocked.
    static std::optional<Campo> CampoEscolhido();

    /// The main button of the card at that place. A ticket pays for a tournament when the player holds one.
    void OnCardEnter(int index);
    /// The second button of a tournament's card, which pays with chips.
    void OnCardEnter2(int index);
    void OnPlayClicked();
    void OnCasinoPlayClicked();
    /// Leaves whichever game shows.
    void ExitToMenuFromReminder();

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

    FreerollPanel* _freerollPanel = nullptr;
    DailyPanel* _dailyPanel = nullptr;
    CampaignPanel* _campaignPanel = nullptr;
    CamposPanel* _camposPanel = nullptr;
    OmahaPanel* _omahaPanel = nullptr;

private:
    static constexpr double RefreshSeconds = 5;

    void LoadTab();
    void AnnouncePick();
    void UpdateSocialDots();
    void ForgetPlayer();
    void StepBack();

    // One run of each; pushes and polls ask for them through their coalescers.
    Task<> RefreshHomeOnce();
    Task<> LoadProfileOnce();
    Task<> LoadItemsOnce();
    Task<> RefreshExtrasAsync();
    /// False when either call failed.
    Task<bool> LoadFreerollAndWheel();
    Task<> LoadModes();
    void StoreLists(TierListDto lists);
    void RefreshOpenTab();
    /// Paints, one a frame, the pictures that the first games will need.
    Routine PrewarmAvatars();

    Task<> EnterAsync(Join join, EnterTexts texts, std::optional<Campo> campo = {});

    LobbyState _lobby{.Chips = _chips, .Tiers = _tiers};
    std::unique_ptr<HeaderBar> _header;
    std::unique_ptr<TabBar> _tabBar;
    std::unique_ptr<HomePage> _home;
    /// By tab.
    std::array<Ref<Node>, 6> _pages;
    Ref<Image> _loading;
    Ref<Label> _loadingText;

    /// The stake that was last recommended.
    std::string _lastPickId;
    /// On the unscaled clock.
    double _backPressedAt = -10;
    /// On the frame clock.
    double _extrasNext = 0;
    Coalescer _homeRefreshes;
    Coalescer _profileLoads;
    Coalescer _itemLoads;
    bool _avatarsWarm = false;

    Routines _prewarm;
    Subscription _albumWatch;
};

}  // namespace Devaze::Game
