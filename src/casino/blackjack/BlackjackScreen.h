#pragma once

#include <optional>

#include "casino/blackjack/BlackjackHands.h"
#include "casino/blackjack/BlackjackSeat.h"
#include "casino/blackjack/TournamentPanels.h"
#include "casino/match/MatchScreen.h"

namespace Devaze::Game {

/// The blackjack table. It draws the states that the server pushes, and sends the player's bets and plays.
class BlackjackScreen final : public MatchScreen {
public:
    BlackjackScreen(UiKit& app, Page page, std::function<void()> onExit);

    /// Opens a cash table of that tier or, when its id is not empty, that tournament.
    void Enter(std::shared_ptr<PokerClient> client, const std::string& tierId, const std::string& tournamentId);
    void Exit() override;

private:
    using Mode = Blackjack::Mode;

    // BlackjackBuild.cpp
    void Build();
    void BuildHeader();
    void BuildFelt(Label& summary);
    void BuildBetBar();
    void BuildPlacedBar();
    void BuildActionBar();
    void BuildInsurance();
    /// Places and wires a button that is enabled while `allowed` holds and the input is not locked.
    void Bind(Button& button, Rect area, std::function<void()> intent, std::function<bool()> allowed);

    // BlackjackScreen.cpp
    void ApplyTable(const BjTableDto& view);
    void ApplyResynced(const BjTableDto& view);
    void Rebuild();
    void ShowBars();
    void RefreshChips();
    void RefreshSpots();
    void UpdateTimers();
    void UpdateTournamentUi();
    void CalmDown();

    int64_t ChipValue(int index) const;
    bool CanAdd(int64_t value) const;
    /// At least the minimum, and no more than the player has.
    bool IsAffordable(int bet) const;
    void Compose(int bet);
    void AddBet(int64_t value);
    void ClearBet();
    void RepeatBet();
    void PlaceBet();
    void CancelBet();
    void Act(std::string_view type);
    void Insure(bool take);

    BlackjackSeat* OccupiedSeat(int number);
    void OnReaction(const ReactionDto& reaction) override;
    void ShowChatBubble(const ChatMsgDto& message) override;
    int AvatarOf(const std::string& userId) const override;

    BjTableDto _view;
    Mode _mode = Mode::Betting;
    /// The bet being composed.
    int _myBet = 0;
    /// Of the last full redraw.
    std::string _signature;
    std::string _lastPhase;

    Ref<Label> _title, _chipsText, _phaseText, _barText, _placedText, _insuranceText;
    Ref<Node> _betBar, _placedBar, _actionBar, _insurance;
    std::array<Ref<Button>, Blackjack::ChipMultipliers.size()> _chipButtons;

    BlackjackDealer* _dealer = nullptr;
    std::vector<BlackjackSeat> _seats;
    std::optional<BlackjackHands> _hands;
    std::optional<TournamentPanels> _tournament;
};

}  // namespace Devaze::Game
