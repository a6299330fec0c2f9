/*
 * Plays one person against one bot for a fixed stack and turns the outcome into a single result.
 * The first join seats both; later joins only bring the same player back. The match concludes when
 * a stack is empty, when the hand limit is reached or when the table closes early, and once a
 * result is stored the table no longer counts as open.
 */
#include "devserver/poker/tables/ChallengeTable.h"

#include "devserver/Server.h"

namespace Devaze::DevServer {

// It counts as a tournament, so that nobody takes the chips of its hands for the wallet's.
ChallengeTable::ChallengeTable(Server& server, std::string playerId, ChallengeRules rules)
    : PokerTable(server, {.Name = rules.Title, .Tournament = true}, rules.Kind),
      _playerId(std::move(playerId)),
      _rules(std::move(rules)) {}

const ChallengeTable* ChallengeTable::FindFor(Server& server, const Account& player, const std::string& challengeId) {
    return server.Matches.FindIf<ChallengeTable>([&](const ChallengeTable& table) {
        return table._playerId == player.id && table._rules.Id == challengeId && !table._result;
    });
}

void ChallengeTable::OnJoin(Account& player, const Metadata&) {
    if (player.id != _playerId) throw TableIsFull();
    // The seats and stacks are still there, so a returning player goes on where they left.
    if (HasBegun()) {
        FindSeat(player.id)->Left = false;
        return;
    }
    // The player must sit down first: the rest of the class takes the front seat for the player
    // and the back one for the bot.
    SeatPlayer(player, _rules.Stack);
    SeatBot(_rules.Opponent, _rules.Style, _rules.Stack);
    Pause(kFirstDealSeconds);
}

void ChallengeTable::OnEnd() {
    // Without seats there is nothing to score, and a stored result means the prizes have been
    // judged already.
    if (!HasBegun() || _result) return;
    // A hand cut short leaves the stacks as they were before it, yet it still counts among the
    // hands dealt.
    ClearHand();
    Conclude(true);
}

void ChallengeTable::OnHandEnd(const PokerHand&) {
    // Stacks have been settled by now. With a limit of 0 the count never matches, so the match
    // runs until one side is out of chips.
    if (Player().Stack == 0 || Opponent().Stack == 0 || HandsDealt() == _rules.MaxHands) Conclude(false);
}

void ChallengeTable::Conclude(bool abandoned) {
    Stop();
    // Equal stacks are no victory, and neither is an abandoned match, whatever the lead.
    const ChallengeScore score{Player().Stack, HandsDealt(), abandoned,
                               !abandoned && Player().Stack > Opponent().Stack};
    Account* player = Host.Accounts.Find(_playerId);
    // A player whose account is gone gets an empty result and no prizes. The lines below overwrite
    // whatever the judge put in these four fields.
    _result = player ? _rules.Judge(*player, score) : ChallengeResultDto{};
    _result->kind = _rules.Kind;
    _result->title = _rules.Title;
    _result->victory = score.Victory;
    _result->handsPlayed = score.Hands;
}

void ChallengeTable::Describe(TableViewDto& view, const std::string&) const {
    // Before the first join there is no front or back seat to read.
    if (!HasBegun()) return;
    view.challenge = {.title = _rules.Title,
                      .kind = _rules.Kind,
                      .hand = HandsDealt(),
                      .maxHands = _rules.MaxHands,
                      .startStack = _rules.Stack,
                      .myStack = StackOf(Player()),
                      .oppStack = StackOf(Opponent()),
                      .oppName = _rules.Opponent,
                      .ended = _result.has_value(),
                      .result = _result};
}

}  // namespace Devaze::DevServer
