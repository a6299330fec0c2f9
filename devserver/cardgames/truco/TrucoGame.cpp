/*
 * Keeps the state of one game and moves it through the phases "play", "raise", "onze", "hand_end"
 * and "game_end". A hand begins with `StartHand`, and from then on each move enters through
 * `Make`, which measures it against `Legal` and throws before anything has changed if it does not
 * fit. A card that completes the round leads from `Play` to `CloseTrick`, which either opens
 * another trick or ends the hand. `_hands` and `_lastRaiser` lie outside `_state`, so what `State`
 * gives out holds no cards still in hand.
 */
#include "devserver/cardgames/truco/TrucoGame.h"

#include <algorithm>
#include <optional>

namespace Devaze::DevServer {
namespace {

constexpr int kGoal = 12;
constexpr int kTie = 2;

/// The team that takes the hand after these completed tricks, -1 when all three were tied, none while it is open.
/// Once a trick has been tied, the first that was not decides.
std::optional<int> HandWinner(const std::vector<TrucoTrickDto>& tricks) {
    const auto count = [&](int winner) { return std::ranges::count(tricks, winner, &TrucoTrickDto::winner); };
    if (count(0) == 2) return 0;
    if (count(1) == 2) return 1;
    // Without a tie a team needs two tricks, so 1-0 and 1-1 are still open. With one, winners {0,
    // 2} and {2, 0} both give the hand to team 0, {0, 1, 2} does too, and {2, 2} waits for the
    // third trick.
    if (count(kTie) == 0) return {};
    for (const TrucoTrickDto& trick : tricks) {
        if (trick.winner != kTie) return trick.winner;
    }
    return Count(tricks) == 3 ? std::optional(-1) : std::nullopt;
}

}  // namespace

TrucoGame::TrucoGame(const std::string& variant, int players, std::array<int, 2> scores)
    : _ladder(variant == "paulista" ? std::array{1, 3, 6, 9, 12} : std::array{2, 4, 6, 10, 12}),
      _state{.variant = variant, .players = players, .scores = {scores[0], scores[1]}} {}

void TrucoGame::StartHand(TrucoDeal deal) {
    const int leader = _state.handNo % _state.players;
    // The whole state is rebuilt, so tricks, a pending raise and the last result drop away, and a
    // field that must outlive a hand has to be named here. The old values are read before the
    // assignment replaces them.
    _state = {.variant = _state.variant,
              .players = _state.players,
              .scores = _state.scores,
              .dealer = (leader + _state.players - 1) % _state.players,
              .phase = "play",
              .vira = deal.Vira,
              .value = _ladder[0],
              .handNo = _state.handNo + 1};
    _hands = std::move(deal.Hands);
    _lastRaiser = -1;
    OpenTrick(leader);

    // A ladder that starts at 1 makes this true from 11 points, one that starts at 2 from 10.
    const auto oneHandShort = [&](int team) { return _state.scores[team] + _ladder[0] >= kGoal; };
    _state.noRaise = oneHandShort(0) || oneHandShort(1);
    // Equal means neither team or both. When both are there, the hand is played at once, without
    // the question but also without raises.
    if (oneHandShort(0) == oneHandShort(1)) return;
    _state.phase = "onze";
    _state.onzeTeam = oneHandShort(0) ? 0 : 1;
}

TrucoLegalDto TrucoGame::Legal(int seat) const {
    const int team = seat % 2;
    const bool plays = _state.phase == "play" && seat == _state.turn;
    // Either seat of the other team may answer, whoever's turn it is. `turn` stays as it was, so
    // play resumes at the same seat after an acceptance.
    const bool answers = _state.phase == "raise" && team != _state.pending.team;
    return {.play = plays ? Count(HandOf(seat)) : 0,
            .truco = plays && !_state.noRaise && team != _lastRaiser && _state.value < kGoal,
            .accept = answers,
            .run = answers,
            .raise = answers && _state.pending.to < kGoal,
            .onze = _state.phase == "onze" && team == _state.onzeTeam};
}

bool TrucoGame::MayMove(int seat) const {
    const TrucoLegalDto legal = Legal(seat);
    return legal.play > 0 || legal.accept || legal.onze;
}

TrucoGameDto TrucoGame::SeenBy(int seat) const {
    TrucoGameDto seen = _state;
    for (const TrucoHand& hand : _hands) seen.handCounts.push_back(Count(hand));
    if (seat < 0) return seen;
    seen.myHand = HandOf(seat);
    if (_state.players == 4 && Legal(seat).onze) seen.partnerHand = HandOf((seat + 2) % 4);
    return seen;
}

std::string TrucoGame::Make(int seat, const TrucoMove& move) {
    const TrucoLegalDto legal = Legal(seat);
    const int team = seat % 2;
    // `legal.play` is the size of the hand, and 0 out of turn, so this one bound checks both the
    // index and the turn.
    if (move.type == "play" && move.i >= 0 && move.i < legal.play) {
        Play(seat, move.i);
        return "";
    }
    if (move.type == "truco" && legal.truco) return Ask(team);
    if (move.type == "raise" && legal.raise) {
        // Raising accepts the pending value first. At 1 with 3 asked, the hand becomes worth 3 and
        // 6 is asked; if the others now run, they lose 3.
        Accept();
        return Ask(team);
    }
    if (move.type == "accept" && legal.accept) {
        Accept();
        return "Quero!";
    }
    if (move.type == "onze" && legal.onze && move.play) {
        _state.value = _ladder[1];
        _state.phase = "play";
        return "Jogo!";
    }
    // A "onze" move with `play` set was handled above, so here it means declining, which costs the
    // first step of the ladder.
    if ((move.type == "run" && legal.run) || (move.type == "onze" && legal.onze)) {
        EndHand(1 - team, legal.onze ? "onze_run" : "run");
        return "Corro!";
    }
    throw Refusal("Essa jogada não vale agora.");
}

void TrucoGame::OpenTrick(int leader) {
    _state.tricks.push_back({.cards = TrucoHand(_state.players), .leader = leader});
    _state.turn = leader;
}

void TrucoGame::Play(int seat, int index) {
    TrucoTrickDto& trick = _state.tricks.back();
    trick.cards[seat] = _hands[seat][index];
    _hands[seat].erase(_hands[seat].begin() + index);
    _state.turn = (seat + 1) % _state.players;
    // Closing the trick may append another to the vector, after which `trick` no longer refers to
    // anything valid. Nothing may use it below this call.
    if (_state.turn == trick.leader) CloseTrick();
}

int TrucoGame::SeatAhead() const {
    const TrucoHand& cards = _state.tricks.back().cards;
    std::array best{-1, -1};
    std::array holder{-1, -1};
    for (int seat = 0; seat < _state.players; ++seat) {
        // Strengths start at 0, so -1 lets the weakest card count. Between equal cards of one team
        // the lower seat stays the holder, and that seat leads the next trick if the team wins.
        if (!cards[seat].Valid() || Strength(cards[seat]) <= best[seat % 2]) continue;
        best[seat % 2] = Strength(cards[seat]);
        holder[seat % 2] = seat;
    }
    return best[0] == best[1] ? -1 : holder[best[1] > best[0] ? 1 : 0];
}

void TrucoGame::CloseTrick() {
    TrucoTrickDto& trick = _state.tricks.back();
    trick.winnerSeat = SeatAhead();
    trick.winner = trick.winnerSeat < 0 ? kTie : trick.winnerSeat % 2;
    if (const auto team = HandWinner(_state.tricks)) return EndHand(*team, *team < 0 ? "tie" : "tricks");
    OpenTrick(trick.winnerSeat < 0 ? trick.leader : trick.winnerSeat);
}

std::string TrucoGame::Ask(int team) {
    // The first step above the current value: 3 gives 6 on either ladder. `Legal` allows no raise
    // from twelve, which keeps this from reading past the end.
    const int value = *std::ranges::upper_bound(_ladder, _state.value);
    _state.pending = {team, value, _state.value};
    _state.phase = "raise";
    _lastRaiser = team;
    return value == 12 ? "DOZE!" : value == 10 ? "DEZ!" : value == 9 ? "NOVE!" : value == 6 ? "SEIS!" : "TRUCO!";
}

void TrucoGame::Accept() {
    _state.value = std::exchange(_state.pending, {}).to;
    _state.phase = "play";
}

void TrucoGame::EndHand(int winnerTeam, const char* reason) {
    _state.pending = {};
    // `value` is still the last accepted one here, because a raise that was run from stays in
    // `pending` and never reaches it.
    _state.lastResult = {winnerTeam, winnerTeam < 0 ? 0 : _state.value, reason};
    _state.phase = "hand_end";
    if (winnerTeam < 0) return;

    int& score = _state.scores[winnerTeam];
    // The score stops at the goal: 11 points and a hand worth 3 make 12, not 14.
    score = std::min(score + _state.value, kGoal);
    if (score < kGoal) return;
    _state.phase = "game_end";
    _state.winner = winnerTeam;
}

}  // namespace Devaze::DevServer
