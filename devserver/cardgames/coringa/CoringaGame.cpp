/*
 * Applies moves to the hands, the piles and the turn. A move is checked first, then changes the
 * cards, is recorded and passes the turn on. Cards that someone has to draw are queued in
 * `_debts`; until `DealOwedCards` has emptied the queue, `Turn` gives -1 and no seat can move,
 * although `_turn` already holds who comes next.
 */
#include "devserver/cardgames/coringa/CoringaGame.h"

#include <algorithm>

namespace Devaze::DevServer {
namespace {

constexpr int kHandSize = 7;
constexpr int kPenaltyCards = 2;

bool IsJoker(const CoringaCardDto& card) {
    return card.c < 0;
}

int PointsOf(const CoringaCards& hand) {
    int points = 0;
    // A 7, a skip and a joker make 7 + 20 + 50 = 77.
    for (const CoringaCardDto& card : hand) points += card.k == "n" ? card.v : IsJoker(card) ? 50 : 20;
    return points;
}

}  // namespace

CoringaGame::CoringaGame(int players, SeededRandom& dice, const CoringaDeal& deal) : _deck(dice), _hands(players) {
    const auto pull = [this](const std::string& cards) { return _deck.Pull(ParseCoringaCards(cards)); };
    // Named cards leave the deck before anything is dealt by chance, so no other hand can get
    // them. The draws are held back until the hands are full, or the dealing would use them up.
    for (int seat = 0; seat < std::min(players, Count(deal.Hands)); ++seat) _hands[seat] = pull(deal.Hands[seat]);
    const CoringaCards draws = pull(deal.Draws);
    _deck.Discard(deal.Top.empty() ? _deck.PullNumber() : pull(deal.Top).at(0));
    _color = _deck.Top().c;

    for (CoringaCards& hand : _hands) {
        if (hand.empty()) _deck.Deal(hand, kHandSize);
    }
    _deck.Stack(draws);
}

bool CoringaGame::Follows(const CoringaCardDto& card) const {
    // `_color` stands in for the top card's own colour, because a joker has none and takes the one
    // chosen by its player. Number cards share the kind "n", so their value must match as well.
    return IsJoker(card) || card.c == _color || (card.k == _deck.Top().k && card.v == _deck.Top().v);
}

std::vector<int> CoringaGame::Playable(int seat) const {
    std::vector<int> playable;
    for (int index = 0; HasTurn(seat) && index < Count(_hands[seat]); ++index) {
        if (Follows(_hands[seat][index])) playable.push_back(index);
    }
    return playable;
}

void CoringaGame::Play(int seat, int index, int color, bool calledLast) {
    if (!HasTurn(seat)) throw Refusal("Não é a sua vez.");
    CoringaCards& hand = _hands[seat];
    if (!ItemAt(hand, index) || !Follows(hand[index])) throw Refusal("Essa carta não serve.");
    // A copy, because erasing from the hand would invalidate a reference.
    const CoringaCardDto card = hand[index];
    if (IsJoker(card) && (color < 0 || color >= CoringaDeck::kColors)) throw Refusal("Escolha uma cor.");

    hand.erase(hand.begin() + index);
    _deck.Discard(card);
    _color = IsJoker(card) ? color : card.c;
    Record(seat, "play", 0, card);
    Advance();

    // Winning returns before any debt is queued, so a last card that is a +2 makes nobody draw.
    if (hand.empty()) {
        _winner = seat;
        return;
    }
    // Queued ahead of the card's own effect, so the penalty is dealt first.
    if (Count(hand) == 1 && !calledLast) _debts.push_back({seat, kPenaltyCards, "penalty"});
    ApplyEffect(card);
}

/// The turn has already gone to the next seat.
void CoringaGame::ApplyEffect(const CoringaCardDto& card) {
    if (card.k == "n" || card.k == "wild") return;
    // `_turn` is the victim here, and the last `Advance` skips it: with four players, a +2 from
    // seat 0 makes seat 1 draw and gives seat 2 the turn.
    if (card.k == "d2" || card.k == "w4") _debts.push_back({_turn, card.k == "d2" ? 2 : 4, "forced"});
    if (card.k == "rev") {
        _direction = -_direction;
        // With four players and seat 0 reversing, the turn goes from 1 back to 0 here and on to 3
        // below. With two, the single step below returns it to seat 0.
        if (Count(_hands) > 2) Advance();  // between two, a reverse is a skip
    }
    Advance();
}

void CoringaGame::Draw(int seat) {
    if (!CanDraw(seat)) throw Refusal("Agora não dá para comprar.");
    CoringaCards& hand = _hands[seat];
    const int drawn = _deck.Deal(hand, 1);
    Record(seat, drawn > 0 ? "draw" : "pass", drawn);
    // If no card was left to draw, this looks at an old card, which cannot follow either, or
    // drawing would have been refused. The turn then passes.
    if (!Follows(hand.back())) return Advance();
    _drawnIndex = Count(hand) - 1;
}

void CoringaGame::Pass(int seat) {
    if (!CanPass(seat)) throw Refusal("Agora não dá para passar.");
    Record(seat, "pass");
    Advance();
}

void CoringaGame::MoveForTurn(bool timedOut) {
    const std::vector<int> playable = Playable(_turn);
    if (playable.empty()) {
        Draw(_turn);
    } else {
        const auto jokersLast = [this](int index) { return IsJoker(_hands[_turn][index]); };
        // False sorts before true, so the first playable card that is no joker wins, and a joker
        // goes only when nothing else fits. The last card counts as called, so this move never
        // earns a penalty.
        Play(_turn, std::ranges::min(playable, {}, jokersLast), CommonestColor(_turn), true);
    }
    // Set after the move, because `Record` replaces the whole entry.
    _log.auto_ = timedOut;
}

int CoringaGame::CommonestColor(int seat) const {
    const auto held = [&](int color) { return std::ranges::count(_hands[seat], color, &CoringaCardDto::c); };
    return std::ranges::max({0, 1, 2, 3}, {}, held);
}

void CoringaGame::DealOwedCards() {
    const Debt debt = _debts.front();
    _debts.pop_front();
    Record(debt.seat, debt.what, _deck.Deal(_hands[debt.seat], debt.count));
}

void CoringaGame::Advance() {
    _drawnIndex = -1;
    // Adding the number of seats keeps the remainder from going negative: from seat 0 backwards
    // among four, (0 - 1 + 4) % 4 = 3.
    _turn = (_turn + _direction + Count(_hands)) % Count(_hands);
}

void CoringaGame::Record(int seat, const char* what, int count, const CoringaCardDto& card) {
    _log = {_log.n + 1, seat, what, card, count};
}

CoringaGameDto CoringaGame::ViewFor(int seat) const {
    CoringaGameDto view{.players = Count(_hands),
                        .top = _deck.Top(),
                        .color = _color,
                        .turn = Turn(),
                        .dir = _direction,
                        .drawLeft = _deck.Left(),
                        .drawnIdx = HasTurn(seat) ? _drawnIndex : -1,
                        .phase = IsOver() ? "game_end" : "play",
                        .winner = _winner,
                        .log = _log};
    if (const CoringaCards* own = ItemAt(_hands, seat)) view.myHand = *own;
    for (const CoringaCards& hand : _hands) {
        view.counts.push_back(Count(hand));
        if (IsOver()) view.points.push_back(PointsOf(hand));
    }
    return view;
}

}  // namespace Devaze::DevServer
