/*
 * Runs a video poker machine for each player: a deal takes the bet and sets out ten cards, and a
 * draw swaps the cards not held and pays the result. The phase moves from "betting" to "hold" to
 * "done", and a deal is accepted in both the first and the last. Reply builds the answer from the
 * stored machine and works out the payout itself, so Draw takes the sum to credit from that view.
 */
#include "devserver/videopoker/VideoPoker.h"

#include <algorithm>

#include "devserver/poker/rules/Cards.h"

namespace Devaze::DevServer {
namespace {

constexpr int kHandSize = 5;
constexpr int kMaxCoins = 5;
constexpr int kJack = 11, kTen = 10;
const std::vector<int> kDenoms{10, 50, 100, 500};

// Repeats one multiplier for every number of coins. The royal flush has its own list because its
// fifth coin lifts it from 250 to 800.
PayRowDto Row(const char* key, const char* name, int perCoin) {
    return {key, name, std::vector<int>(kMaxCoins, perCoin)};
}

/// After the royal flush, one row for each hand category from the highest down to the pair.
const std::vector<PayRowDto> kPaytable{
    {"royal", "Royal flush", {250, 250, 250, 250, 800}},
    Row("straight_flush", "Straight flush", 50),
    Row("quads", "Quadra", 25),
    Row("full_house", "Full house", 9),
    Row("flush", "Flush", 6),
    Row("straight", "Sequência", 4),
    Row("trips", "Trinca", 3),
    Row("two_pair", "Dois pares", 2),
    Row("jacks", "Valetes ou melhor", 1),
};

/// Null for a hand that pays nothing.
const PayRowDto* RowOf(const Cards& hand) {
    std::vector<int> ranks;
    for (const std::string& card : hand) ranks.push_back(RankOf(card));
    std::ranges::sort(ranks);

    const int category = HandEvaluator::Evaluate(hand).category;
    // A straight flush whose lowest card is a ten runs up to the ace.
    if (category == HandEvaluator::StraightFlush && ranks.front() == kTen) return &kPaytable.front();
    // Sorting puts equal ranks side by side, so the first match is the pair. Tens (10 < 11) pay
    // nothing.
    if (category == HandEvaluator::Pair && *std::ranges::adjacent_find(ranks) < kJack) return nullptr;
    // Nine rows less the category gives the index: a pair, category 1, lands on row 8, and a
    // straight flush, category 8, on row 1.
    return ItemAt(kPaytable, Count(kPaytable) - category);
}

}  // namespace

VideoPoker::VideoPoker(Server& server) : Feature(server) {
    Serve("vp_state", [this](Account& caller) { return Reply(caller); });
    Serve("vp_deal", &VideoPoker::Deal);
    Serve("vp_draw", &VideoPoker::Draw);
}

VpReplyDto VideoPoker::Reply(const Account& player, const std::string& error) {
    const Machine& machine = _machines[player];
    VpViewDto view{.phase = machine.phase,
                   .hand = machine.cards,
                   .coins = machine.coins,
                   .denom = machine.denom,
                   .bet = machine.coins * machine.denom,
                   .denoms = kDenoms,
                   .maxCoins = kMaxCoins,
                   .paytable = kPaytable};
    // Cuts off the replacement cards, which the player must not see before the draw. Before the
    // first deal the hand stays empty.
    view.hand.resize(std::min(Count(view.hand), kHandSize));
    if (const PayRowDto* row = machine.phase == "done" ? RowOf(view.hand) : nullptr) {
        view.resultKey = row->key;
        view.resultName = row->name;
        // Three coins of 50 bet 150, and a flush at 6 pays 900.
        view.payout = view.bet * row->mult.at(machine.coins - 1);
    }
    return {.ok = error.empty(), .error = error, .chips = player.chips, .view = view};
}

VpReplyDto VideoPoker::Deal(Account& caller, const DealRequest& request) {
    if (_machines[caller].phase == "hold") return Reply(caller, "Termine a mão que está na máquina.");
    if (request.coins < 1 || request.coins > kMaxCoins || std::ranges::count(kDenoms, request.denom) == 0) {
        return Reply(caller, "Aposta inválida.");
    }
    // The machine is written only after the debit, so a refusal leaves its previous hand in place.
    try {
        Host.CheckMayPlay(caller);
        caller.Debit(request.coins * request.denom);
    } catch (const Refusal& refusal) {
        return Reply(caller, refusal.what());
    }

    const Cards fixed = SplitCards(FixedCards);
    Deck deck(Host.Dice);
    // The fixed cards leave the deck first, so that none can be dealt twice.
    deck.Remove(fixed);
    _machines[caller] = {"hold", deck.FillUp(fixed, 2 * kHandSize), request.coins, request.denom};
    return Reply(caller);
}

VpReplyDto VideoPoker::Draw(Account& caller, const DrawRequest& request) {
    Machine& machine = _machines[caller];
    if (machine.phase != "hold") return Reply(caller, "Distribua as cartas primeiro.");
    if (Count(request.holds) != kHandSize) return Reply(caller, "Jogada inválida.");

    // Replacements are taken in order from index 5. If only positions 1 and 4 are not held, they
    // get cards 5 and 6.
    for (int i = 0, next = kHandSize; i < kHandSize; ++i) {
        if (!request.holds[i]) machine.cards.at(i) = machine.cards.at(next++);
    }
    // Must come before Reply, which works out a payout only in this phase.
    machine.phase = "done";
    const VpViewDto view = Reply(caller).view;
    caller.Credit(view.payout);
    // A pair of jacks only returns the bet, so it does not count as won.
    Host.HandFinished.Raise(
        caller, {.Played = Game::VideoPoker, .Won = view.payout > view.bet, .Staked = view.bet, .Paid = view.payout});
    // Built again because the first reply holds the chips from before the credit.
    return Reply(caller);
}

}  // namespace Devaze::DevServer
