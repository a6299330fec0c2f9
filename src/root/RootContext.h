#pragma once

#include <functional>

#include "root/ServerCall.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The menu's tabs, in the order of the tab bar.
enum MenuTab { TabHome, TabRanking, TabPass, TabShop, TabProfile, TabSettings };

/// What the player reads on the way into a poker game.
struct EnterTexts {
    std::string loading;
    std::string failure;
    std::string tooFewChips;
};

/// Starts a join on the current client, and fails with the server's refusal.
using Join = std::function<Task<>(PokerClient&)>;

/// The part of the root that every folder sees: the client, the signed-in player's data, and the operations that a
/// lower folder asks of a higher one. `AppRoot` completes it.
class RootContext : public UiKit {
public:
    /// Null while nobody is signed in. Flows that wait use `BeginCall`.
    const std::shared_ptr<PokerClient>& Client() const { return _net; }
    bool IsConnected() const { return _net && _net->IsConnected(); }
    /// Empty while nobody is signed in.
    std::string UserId() const { return _net ? _net->UserId() : ""; }

    /// False without a client.
    ServerCall BeginCall() const;
    /// False without a client or while the flag is up; otherwise it holds the flag up.
    ServerCall BeginCall(bool& busy) const;

    /// A game is being entered or left, or the account changed in some way: no other such flow starts meanwhile.
    bool IsBusy() const { return _busy; }
    int ChipsNow() const { return _chips; }
    /// The poker cash stakes of the last refresh.
    const std::vector<TierDto>& Tiers() const { return _tiers; }
    const std::optional<PokerClient::AccountInfo>& Account() const { return _accountInfo; }

    /// The player left the account. Whatever keeps data of theirs forgets it here.
    Event<> AccountReset;

    // The lobby's

    virtual void GoTo(MenuTab tab) = 0;
    /// The wallet, the lobby's lists and what the open tab shows.
    virtual Task<> RefreshHomeAsync() = 0;
    virtual Task<> LoadProfileAsync() = 0;
    virtual Task<> LoadItems() = 0;
    virtual void UpdateHeader() = 0;
    virtual void UpdateMenu() = 0;
    virtual void AddChips(int amount) = 0;
    /// Something was claimed or bought: the profile, the items and the extras are read again.
    virtual void ExtrasChanged() = 0;
    virtual void SetAchievementsNew(int count) = 0;
    /// Takes the player to the poker table through that join, or tells them why not.
    virtual Task<> EnterCustomAsync(Join join, EnterTexts texts) = 0;

    // The store's and the social folder's, for each other

    virtual void OpenAchievements() = 0;
    virtual void OpenAlbum() = 0;
    virtual void OpenCosmeticShop() = 0;

    // The shell's

    /// The web store's base address; empty when there is none.
    virtual std::string StoreUrl() = 0;
    virtual Task<> RefreshAccountAsync() = 0;
    /// `link` saves the current account under an e-mail, in place of signing into another.
    virtual void OpenAccountPanel(bool link, bool welcome) = 0;
    virtual void OpenReferralPanel() = 0;

protected:
    void ShowMenu();
    void HideMenu();
    /// Back on the home tab after a game screen, with the player's data read again.
    void ReturnFromGame();
    void OpenWithClient(Overlay& overlay) const;

    /// Forgets the player's data, drops the replies still on their way, and raises `AccountReset`.
    void ResetAccount();

    std::shared_ptr<PokerClient> _net;
    bool _busy = false;
    MenuTab _tab = TabHome;

    int _chips = 0;
    std::optional<ProfileDto> _profile;
    /// A fresh reply is a fresh object: the reminders tell by that when it arrived.
    std::shared_ptr<RewardsDto> _rewards;
    std::vector<TierDto> _tiers;
    std::optional<PokerClient::AccountInfo> _accountInfo;

private:
    int _signIn = 0;
};

}  // namespace Devaze::Game
