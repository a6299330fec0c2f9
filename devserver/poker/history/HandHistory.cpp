/*
 * Keeps a short list of recorded hands for each account and serves it as summaries, statistics and
 * single hands with their analysis. Keep is fed by the poker feature's HandRecorded event and puts
 * new hands in front; the session and best-hand logic below relies on that order. The statistics
 * are worked out anew from the kept hands on each List, so a hand that drops off the list also
 * leaves the totals. The costlier analysis runs only when one hand is opened.
 */
#include "devserver/poker/history/HandHistory.h"

#include <algorithm>

#include "devserver/poker/Poker.h"
#include "devserver/poker/history/HandAnalysis.h"

namespace Devaze::DevServer {
namespace {

constexpr int kBiggestPots = 3;

HandSummaryDto Summarize(const HandRecordDto& hand) {
    const RecordPlayerDto& hero = HeroOf(hand);
    return {.id = hand.id,
            .t = hand.t,
            .tableName = hand.tableName,
            .kind = hand.kind,
            .result = hand.result,
            .net = hand.net,
            .pot = hand.pot,
            .hole = hero.hole,
            .board = hand.board,
            .handName = hero.handName,
            .folded = hand.folded};
}

/// The share of the hands, in percent, in which the player made one of those moves before the flop.
float PreflopShare(const std::vector<HandRecordDto>& hands, std::initializer_list<std::string_view> moves) {
    // A hand counts once however often the hero acted in it: a call followed by a raise is still
    // one hand. Three such hands out of twelve give 25.
    const auto madeOne = [&](const HandRecordDto& hand) {
        return std::ranges::any_of(hand.actions, [&](const LoggedActionDto& action) {
            return action.s == HeroOf(hand).seat && action.st == "preflop" && std::ranges::count(moves, action.t) > 0;
        });
    };
    return hands.empty() ? 0 : 100.f * std::ranges::count_if(hands, madeOne) / Count(hands);
}

/// A session is a run of hands at one table.
void AddToSessions(const HandRecordDto& hand, std::vector<SessionStatDto>& sessions) {
    // Only the latest session is compared, so going back to an earlier table starts a new one. As
    // hands arrive newest first, the hand that opens a session here is its last one played, and
    // its time is the session's end.
    if (sessions.empty() || sessions.back().table != hand.table) {
        sessions.push_back({.table = hand.table, .tableName = hand.tableName, .endedAt = hand.t});
    }
    ++sessions.back().hands;
    sessions.back().net += hand.net;
}

HandStatsDto StatsOf(const std::vector<HandRecordDto>& hands) {
    HandStatsDto stats{.hands = Count(hands),
                       .vpip = PreflopShare(hands, {"call", "raise", "allin"}),
                       .pfr = PreflopShare(hands, {"raise", "allin"}),
                       .bestHand = {.category = -1}};
    for (const HandRecordDto& hand : hands) {
        stats.wins += hand.result == "won";
        stats.biggestPots.push_back({hand.id, hand.pot, hand.net, hand.t});
        // The best category starts at -1 so that a hand of category 0 can already replace it.
        // Among equal categories the newest hand stays.
        if (hand.category > stats.bestHand.category) stats.bestHand = {hand.category, HeroOf(hand).handName, hand.id};
        // Skipped before the sessions are built, so a tournament hand between two cash hands at
        // the same table does not split their session.
        if (hand.kind != "cash") continue;
        stats.totalNet += hand.net;
        AddToSessions(hand, stats.sessions);
    }
    if (!stats.sessions.empty()) stats.avgSessionNet = stats.totalNet / Count(stats.sessions);
    // Stable, so equal pots stay newest first. The resize below is capped by the number of hands,
    // or a player with two hands would get an empty third entry.
    std::ranges::stable_sort(stats.biggestPots, std::greater(), &BigPotDto::pot);
    stats.biggestPots.resize(std::min(Count(hands), kBiggestPots));
    return stats;
}

}  // namespace

HandHistory::HandHistory(Server& server) : Feature(server) {
    Serve("get_hand_history", &HandHistory::List);
    Serve("get_hand", &HandHistory::Open);
    Hear(Host.Get<Poker>().HandRecorded, [this](Account& player, const HandRecordDto& hand) { Keep(player, hand); });
}

void HandHistory::Keep(const Account& player, const HandRecordDto& hand) {
    std::vector<HandRecordDto>& hands = _hands[player];
    hands.insert(hands.begin(), hand);
    // Each call adds one hand, so dropping one from the back, the oldest, is enough to hold the
    // limit.
    if (Count(hands) > kKeptHands) hands.pop_back();
}

HandHistoryDto HandHistory::List(Account& caller) {
    HandHistoryDto history{.limit = kKeptHands, .stats = StatsOf(_hands[caller])};
    for (const HandRecordDto& hand : _hands[caller]) history.hands.push_back(Summarize(hand));
    return history;
}

HandReplyDto HandHistory::Open(Account& caller, const HandRequest& request) {
    const HandRecordDto* hand = FindBy(_hands[caller], &HandRecordDto::id, request.id);
    // An id from an older list can be gone by now, pushed out by newer hands.
    if (!hand) return {.error = "Esta mão não está mais no histórico."};
    return {.ok = true, .hand = *hand, .analysis = Analyze(*hand)};
}

}  // namespace Devaze::DevServer
