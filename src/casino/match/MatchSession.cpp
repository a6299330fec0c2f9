/*
 * Keeps one visit at a time joined to its match. After the subscriptions a first join starts;
 * every state then passes through `NoteState`, which resets the silence timer that `Tick` watches.
 * When the silence lasts too long, `Tick` runs the same `JoinAsync` again. A failed join is
 * counted, ends the visit or leads to a fresh join.
 */
#include "casino/match/MatchSession.h"

#include "net/PokerClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

constexpr double kSilenceSeconds = 7;
constexpr int kMaxJoinFailures = 3;

// The wording of the error decides, and the search is case-sensitive.
bool IsRefusal(const std::string& message) {
    return message.find("fichas") != std::string::npos || message.find("pausa") != std::string::npos;
}

}  // namespace

void MatchSession::Reset() {
    // A join still being awaited holds the old number and drops its result when it sees the new
    // one.
    ++_visitNumber;
    _netEvents.Clear();
    _entered = _joining = _joined = _stateSeen = _finished = _resyncPending = false;
    _joinFailures = 0;
    // Gives the new visit its full seven seconds before the watchdog acts.
    _lastStateTime = Clock::Now();
}

void MatchSession::Subscribe(std::shared_ptr<PokerClient> client, MatchVisit visit) {
    Reset();
    _net = std::move(client);
    _visit = std::move(visit);
    _entered = true;

    _netEvents += _net->ErrorReceived.Subscribe(
        [this](const std::string& message) { Hinted.Raise(Text::Or(message, "Algo deu errado")); });
    _netEvents += _net->ReactionReceived.Subscribe([this](const ReactionDto& reaction) {
        if (!Blocklist::IsBlocked(reaction.userId)) Reacted.Raise(reaction);
    });
    _netEvents += _net->ConnectionLost.Subscribe([this] { Hinted.Raise("Reconectando..."); });
    _netEvents += _net->Resynced.Subscribe([this] {
        _resyncPending = true;
        _lastStateTime = Clock::Now();
    });
    _netEvents += _net->MatchGone.Subscribe([this](const std::string& reason) { LeaveGone(reason); });
}

void MatchSession::Close() {
    // Makes a second call harmless, and also one before the first visit, when there is no client
    // yet.
    if (!_entered) return;
    Reset();
    std::invoke(_game.leave, *_net);
}

bool MatchSession::NoteState() {
    _stateSeen = true;
    _lastStateTime = Clock::Now();
    _joinFailures = 0;
    // True once after each resync, since reading the flag clears it.
    return std::exchange(_resyncPending, false);
}

void MatchSession::Tick() {
    const bool watching = _entered && !_finished && (_joined || _game.retriesFirstJoin);
    if (!watching || _joining || _joinFailures >= kMaxJoinFailures) return;
    if (Clock::Now() - _lastStateTime <= kSilenceSeconds || _net->IsRecovering()) return;

    Hinted.Raise(_game.reconnectingHint);
    JoinAsync();
}

Task<> MatchSession::JoinAsync() {
    const int visit = _visitNumber;
    _joining = true;

    // Read before the wait, because the failure below must be judged by the kind of join that was
    // started.
    const bool held = std::invoke(_game.holds, *_net);
    std::exception_ptr failure = co_await (held ? std::invoke(_game.rejoin, *_net) : _visit.join(*_net)).Settled();
    // By now the flags belong to another visit or to none, so they must not be touched.
    if (visit != _visitNumber) co_return;
    _joining = false;
    // The next try waits seven seconds from the end of this one, not from its start.
    _lastStateTime = Clock::Now();

    if (!failure) {
        _joinFailures = 0;
        _joined = true;
    } else if (held && PokerClient::IsMatchNotFound(failure)) {
        // The new `JoinAsync` asks `holds` again, so the match has to be forgotten first.
        std::invoke(_game.forget, *_net);
        if (_visit.vanishedReason.empty()) {
            JoinAsync();
        } else {
            LeaveGone(_visit.vanishedReason);
        }
    } else {
        OnJoinFailed(MessageOf(failure));
    }
}

void MatchSession::OnJoinFailed(const std::string& message) {
    Log::Warning(_game.joinFailureLog + message);
    if (!_visit.refusedReason.empty() && IsRefusal(message)) return LeaveGone(_visit.refusedReason);

    // Failures one and two pass without this hint. The third raises it, and `Tick` stops retrying
    // until a state resets the count.
    if (++_joinFailures >= kMaxJoinFailures) Hinted.Raise(_visit.failureHint);
    if (!_joined && !_stateSeen) FirstJoinFailed.Raise(_visit.failureHint);
}

void MatchSession::LeaveGone(const std::string& reason) {
    Gone.Raise(Text::Or(reason, _game.goneReason) + " Você voltou ao lobby.");
}

void MatchSession::SendReaction(std::string_view id) const {
    if (_entered) std::invoke(_game.react, *_net, id);
}

}  // namespace Devaze::Game
