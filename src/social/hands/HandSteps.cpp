/*
 * Turns a recorded hand into pictures of the table, one for each step of a replay. The constructor
 * sets the moves apart from the blinds; At then builds any step from scratch by replaying the log
 * up to it, so steps can be asked for in any order and nothing is carried over between them.
 * TallyAfter adds up chips, folds and last moves, SeatOf turns a tally into what the seat shows,
 * and Describe words the step.
 */
#include "social/hands/HandSteps.h"

#include <fmt/core.h>

#include "platform/gfx/TextLayout.h"
#include "social/hands/HandTexts.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

/// How a move reads on its seat, and after the player's name.
struct MoveWords {
    std::string label;
    std::string deed;
};

MoveWords WordsFor(const LoggedActionDto& action) {
    const std::string amount = PageStyle::Chips(action.a);
    // No deed for a blind: Describe reads only _acts, which holds no blinds.
    if (action.t == "blind") return {"blind " + amount};
    if (action.t == "fold") return {"desistiu", "desistiu"};
    if (action.t == "check") return {"passou", "passou"};
    if (action.t == "call") return {"pagou", "pagou " + amount};
    if (action.t == "raise") return {"aumentou", "aumentou (+" + amount + ")"};
    if (action.t == "allin") return {"ALL-IN", "foi all-in (+" + amount + ")"};
    // An unknown kind of action is shown by its raw name.
    return {action.t, action.t};
}

int BoardCards(std::string_view street) {
    return street == "flop" ? 3 : street == "turn" ? 4 : street == "river" ? 5 : 0;
}

}  // namespace

HandSteps::HandSteps(HandRecordDto hand) : _hand(std::move(hand)) {
    for (const LoggedActionDto& action : _hand.actions) {
        if (action.t != "blind") _acts.push_back(action);
    }
    // One hand of four cards among the shown players is enough to deal four to every seat, also to
    // those whose cards are unknown.
    for (int i = 0; i < SeatCount(); ++i) {
        _holeCount = std::max(_holeCount, HandTexts::HoleCount(_hand.players[i].hole));
    }
}

std::string HandSteps::NameOf(const RecordPlayerDto& player) {
    return player.isHero ? "Você" : SafeText::Name(player.name);
}

// Step n stands after the first n moves. With 5 moves there are 7 steps: 0 has the blinds alone, 1
// to 5 follow the moves, and 6 is the end. The street is that of _acts[n], the next move, held at
// the last move for steps 5 and 6.
HandSteps::Step HandSteps::At(int index) const {
    Step step{.description = Describe(index),
              .street = _acts.empty() ? "preflop" : _acts[std::min(index, Count(_acts) - 1)].st,
              .isLast = index == Steps() - 1,
              .board = _hand.board};
    // Only the end shows the whole recorded board. After an all-in on the flop that closes the
    // moves, the last move's step still shows 3 cards and the end shows the rest.
    if (!step.isLast) step.board.resize(std::min(Count(step.board), BoardCards(step.street)));

    // The end has an index one above the number of moves, and first() in TallyAfter must not be
    // asked for more than there are.
    const std::vector<Tally> tallies = TallyAfter(std::min(index, Count(_acts)));
    for (int i = 0; i < SeatCount(); ++i) {
        step.pot += tallies[i].committed;
        step.seats.push_back(SeatOf(_hand.players[i], tallies[i], step.isLast));
    }
    return step;
}

std::vector<HandSteps::Tally> HandSteps::TallyAfter(int moves) const {
    std::vector<Tally> tallies(SeatCount());
    const auto apply = [&](const LoggedActionDto& action) {
        Tally* tally = ItemAt(tallies, IndexOfSeat(action.s));
        if (!tally) return;
        tally->committed += action.a;
        tally->folded |= action.t == "fold";
        tally->label = WordsFor(action).label;
    };

    // All blinds count before the first move, wherever they stand in the log.
    for (const LoggedActionDto& action : _hand.actions) {
        if (action.t == "blind") apply(action);
    }
    std::string_view street = "preflop";
    for (const LoggedActionDto& action : std::span(_acts).first(moves)) {
        if (action.st != street) {
            for (Tally& tally : tallies) {
                // On a new street the last moves are wiped and the seats go back to their stacks,
                // but a folded player keeps the label.
                if (!tally.folded) tally.label.clear();
            }
        }
        street = action.st;
        apply(action);
    }
    return tallies;
}

HandSteps::Seat HandSteps::SeatOf(const RecordPlayerDto& player, const Tally& tally, bool end) const {
    const bool showsDown = end && _hand.showdown && !player.folded;
    const std::string handName = showsDown ? EscapeMarkup(player.handName) : "";

    // The record's own fold flag counts only at the end; earlier it would give away a fold still
    // to come.
    Seat seat{.folded = tally.folded || (end && player.folded)};
    if (end && player.won > 0) {
        seat.info = fmt::format("{}{}<color=#{}>+{}</color>", handName, handName.empty() ? "" : "  ",
                                ExtraFmt::GoodHex(), PageStyle::Chips(player.won));
    } else if (!handName.empty()) {
        seat.info = handName;
    } else if (!tally.label.empty()) {
        seat.info = EscapeMarkup(tally.label);
    } else {
        // The stack is what is left of the start: 1000 with 150 committed shows 850, and never
        // less than 0.
        seat.info = PageStyle::Chips(std::max<int64_t>(player.stackStart - tally.committed, 0));
    }

    if (seat.folded) return seat;
    // A hand with the wrong number of cards stays face down, even the player's own.
    const bool revealed = (player.isHero || showsDown) && Count(player.hole) == _holeCount;
    seat.cards = revealed ? player.hole : std::vector<std::string>(_holeCount, "??");
    return seat;
}

std::string HandSteps::Describe(int index) const {
    if (index == 0) return "Início da mão: blinds postados";
    // Step 0 has no move, so step n tells of _acts[n - 1]. The end lies past the last move and
    // finds none.
    const LoggedActionDto* action = ItemAt(_acts, index - 1);
    if (!action) return _hand.showdown ? "Showdown" : "Fim da mão";
    const RecordPlayerDto* player = FindBy(_hand.players, &RecordPlayerDto::seat, action->s);
    return (player ? NameOf(*player) : "Jogador") + " " + WordsFor(*action).deed;
}

int HandSteps::IndexOfSeat(int seat) const {
    for (int i = 0; i < SeatCount(); ++i) {
        if (_hand.players[i].seat == seat) return i;
    }
    return -1;
}

}  // namespace Devaze::Game
