/*
 * Decides when each card is thrown. `BeginDealState` runs before the cards are drawn and ends
 * throws that the new state has overtaken; `OrderDeal` runs after, and queues the cards that then
 * await their deal. Hole cards go first, the board follows, and one running delay keeps them in
 * sequence.
 */
#include <fmt/core.h>

#include "table/view/TableDealer.h"
#include "table/view/TableView.h"

namespace Devaze::Game {
namespace {

/// The time the puppet takes to pick up the first card.
constexpr float kDealerLeadIn = 0.3f;
constexpr float kPauseBeforeBoard = 0.12f;
constexpr float kBoardStep = 0.22f;
constexpr float kBoardCycle = 0.3f;

/// Rises from the seat after the button round to the button itself.
int DealKey(const PlayerViewDto& player, int dealerSeat) {
    // With the button at seat 3, seat 4 gives 64 % 64 = 0, seat 2 gives 62 and seat 3 itself 63.
    // This holds for seats 0 to 63. The subtraction is done in 64 bits so that it can't overflow.
    return static_cast<int>((int64_t{player.seat} - dealerSeat + 63) % 64);
}

}  // namespace

void TableView::BeginDealState(const TableState& state) {
    const TableViewDto& view = state.View;
    const std::string signature =
        fmt::format("{}|{}|{}|{}|{}", view.status, view.phase, view.board.size(), view.toActUserId, view.pot);
    // While the signature stays the same, cards in the air keep flying; a change in any of its
    // parts lands them at once.
    if (std::exchange(_dealSig, signature) != signature) FinishDeal();

    // Cards left from the last hand would only swap their faces.
    if (IsNewHand(state)) {
        for (CardView* card : _allCards) card->HideCard();
    }
}

void TableView::FinishDeal() {
    for (CardView* card : _allCards) card->Land();
    _dealer.FinishAll();
}

void TableView::OrderDeal(const TableState& state) {
    std::vector<const PlayerViewDto*> players;
    players.reserve(state.View.players.size());
    for (const PlayerViewDto& player : state.View.players) players.push_back(&player);
    std::ranges::stable_sort(players, {},
                             [&](const PlayerViewDto* each) { return DealKey(*each, state.View.dealerSeat); });

    std::vector<CardView*> hole;
    // Rounds are the outer loop, so everyone gets a first card before anyone gets a second.
    for (int round = 0; round < state.HoleCount(); ++round) {
        for (const PlayerViewDto* player : players) {
            SeatView* seat = SeatOf(player->userId);
            if (seat && seat->Cards()[round].AwaitsDeal()) hole.push_back(&seat->Cards()[round]);
        }
    }

    float delay = _dealer.IsDealing() ? kDealerLeadIn : 0;
    if (!hole.empty()) {
        // Aims at two seconds for all hole cards: 12 cards go 0.167 apart, 4 are held at 0.17 and
        // 24 at 0.1.
        const float step = Clamp(2.f / Count(hole), 0.1f, 0.17f);
        for (CardView* card : hole) {
            // At the shortest step 1.7 * 0.1 is 0.17, which is raised to 0.24.
            Schedule(*card, delay, Clamp(1.7f * step, 0.24f, 0.35f));
            delay += step;
        }
        delay += kPauseBeforeBoard;
    }
    // The delay runs on from the hole cards. If only a flop waits and the puppet deals, its cards
    // go at 0.3, 0.52 and 0.74.
    for (CardView& card : _board) {
        if (!card.AwaitsDeal()) continue;
        Schedule(card, delay, kBoardCycle);
        delay += kBoardStep;
    }
}

void TableView::Schedule(CardView& card, float delay, float cycle) {
    // Puppet and card get the same delay, and the card starts from the point where the throw
    // leaves the hand.
    card.Schedule(delay, _dealer.Deal(_scene.MainCamera(), card.RestWorldPosition(), delay, cycle));
}

}  // namespace Devaze::Game
