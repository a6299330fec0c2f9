/*
 * Brings the held matches back after the app was away or the socket dropped. ResumeAsync and
 * OnSocketClosed both lead to RecoverAsync, which keeps _resuming set while it runs, so that no
 * second recovery starts, Pump delivers no state and SendAsync turns moves away. A live socket is
 * kept after a ping; otherwise ReconnectAsync repeats attempts that renew the session, open a new
 * socket and rejoin each held match. A reconnect that is not cut short by closing ends in Resynced
 * when a match is still held, else in MatchGone.
 */
#include <algorithm>
#include <utility>

#include "net/ClientCalls.h"
#include "net/Wait.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

/// A shorter absence is not worth a check, and neither is one that ends this soon after the last check.
constexpr double kShortPauseSeconds = 2;
/// After a longer absence the socket is replaced without asking whether it lives.
constexpr double LongPauseSeconds = 20;
// Counted from the start of the reconnect and compared only after a failed attempt, so an attempt
// already running may carry on past it.
constexpr double GiveUpSeconds = 60;
constexpr int PingLimitMs = 3000;
// Applies to opening the socket and to rejoining separately, so these two steps of one attempt may
// take 30 seconds together.
constexpr int AttemptLimitMs = 15000;
constexpr int kFirstBackOffMs = 1000;
constexpr int kLongestBackOffMs = 10000;

constexpr const char* kMatchEnded = "A partida terminou.";

/// A task that takes too long is not called off: it runs on, and its result is ignored.
Task<> WithTimeoutAsync(Task<> task, int milliseconds) {
    if (!co_await EndsWithin(task, milliseconds / 1000.0)) throw TimeoutError("A conexão demorou demais");
    // The task has ended by now. Awaiting it again passes on its failure, which EndsWithin does
    // not report.
    co_await task;
}

bool SaysMatchNotFound(std::string_view message) {
    // Both words are required: "Match not found" counts, while a "not found" about something else,
    // such as a missing procedure, must not make the client give up its matches.
    return Text::ContainsIgnoreCase(message, "not found") && Text::ContainsIgnoreCase(message, "match");
}

}  // namespace

bool PokerClient::IsMatchNotFound(const std::exception& error) {
    return SaysMatchNotFound(error.what());
}

bool PokerClient::IsMatchNotFound(const std::exception_ptr& failure) {
    return SaysMatchNotFound(MessageOf(failure));
}

bool PokerClient::HasActiveMatch() const {
    return _poker.IsHeld() || _blackjack.IsHeld() || _truco.IsHeld() || _coringa.IsHeld();
}

void PokerClient::ForgetEveryMatch() {
    for (HeldMatch* match : Matches()) {
        // Forgetting alone would leave a join under way untouched, and it could bring the match
        // back. The raised count marks it as overtaken.
        match->NoteLeave();
        match->Forget();
    }
    PrivateCode.clear();
}

void PokerClient::NotePause() {
    // The first mark stands until ResumeAsync takes it, so repeated pause notices do not make the
    // absence look shorter.
    if (!_pausedAt) _pausedAt = Clock::Real();
}

Task<> PokerClient::ResumeAsync(double awaySeconds) {
    const double now = Clock::Real();
    // The longer of the two measures counts: with a gap of 3 seconds from the caller and a pause
    // noted 25 seconds ago, away is 25 and the socket is replaced unasked. The mark is taken even
    // when the next check returns early, so it cannot inflate a later absence.
    const double away = std::max(awaySeconds, now - std::exchange(_pausedAt, std::nullopt).value_or(now));
    const bool justResumed = _lastResume && now - *_lastResume < kShortPauseSeconds;
    if (_resuming || !_session || _closing || away < kShortPauseSeconds || justResumed || !HasActiveMatch()) co_return;
    co_await RecoverAsync(away <= LongPauseSeconds, "Falha ao retomar a conexão: ");
}

void PokerClient::OnSocketClosed() {
    Status("Desconectado do servidor");
    // LeaveAsync sets _closing before it closes the socket, so a wanted close starts nothing here.
    // The task is not awaited: RecoverAsync holds the client itself and logs its failures. There
    // is no point in probing a socket that is known to be closed.
    if (!_closing && !_resuming && HasActiveMatch()) RecoverAsync(false, "Falha ao reconectar: ");
}

Task<> PokerClient::RecoverAsync(bool probeFirst, std::string warning) {
    const auto self = shared_from_this();
    _resuming = true;
    try {
        if (!probeFirst || !co_await SocketHealthyAsync()) {
            co_await ReconnectAsync();
        } else if (HasActiveMatch()) {
            // The match may have been left while the ping was on its way, hence the second look at
            // HasActiveMatch.
            Resynced.Raise();
        }
    } catch (const std::exception& error) {
        Log::Warning(warning + error.what());
    }
    _resuming = false;
    // Taken at the end, so that the quiet period in ResumeAsync counts from when the recovery
    // finished, however long it took.
    _lastResume = Clock::Real();
}

Task<bool> PokerClient::SocketHealthyAsync() {
    if (!_socket || !_socket->IsConnected()) co_return false;
    const Task<std::string> ping = _socket->RpcAsync("ping");
    // A socket may still call itself connected when its line is dead, so silence for 3 seconds
    // counts as unhealthy.
    if (!co_await EndsWithin(ping, PingLimitMs / 1000.0)) co_return false;
    // A server that answers that it has no such procedure is alive too.
    co_return !ping.Failure() || Text::ContainsIgnoreCase(MessageOf(ping.Failure()), "not found");
}

Task<> PokerClient::ReconnectAsync() {
    ConnectionLost.Raise();
    Status("Reconectando...");
    const double start = Clock::Real();
    // Stays the reason when the server no longer has the match, and also when nothing is held any
    // more by the time the loop ends.
    std::string reason = kMatchEnded;

    // The waits between attempts are 1, 2, 4, 8 and then 10 seconds. Leaving the matches or
    // closing the client ends the loop at its next turn.
    for (int backOff = kFirstBackOffMs; HasActiveMatch() && !_closing;) {
        // Settled hands the failure over as a value. A catch block would not do, because co_await
        // is not allowed inside one and the wait below needs it.
        const std::exception_ptr failure = co_await AttemptReconnectAsync().Settled();
        if (!failure) break;
        if (IsMatchNotFound(failure)) {
            // Trying again cannot bring back a match the server has dropped. One missing match
            // gives up all the held ones.
            ForgetEveryMatch();
            break;
        }
        Log::Warning("Reconexão falhou: " + MessageOf(failure));
        if (Clock::Real() - start > GiveUpSeconds) {
            ForgetEveryMatch();
            reason = "Sem conexão com o servidor.";
            break;
        }
        co_await Wait::Delay(backOff);
        backOff = std::min(backOff * 2, kLongestBackOffMs);
    }

    if (_closing) co_return;
    // Both ways of giving up have emptied the matches, so a match that is still held means that
    // the last attempt succeeded.
    HasActiveMatch() ? Resynced.Raise() : MatchGone.Raise(reason);
}

Task<> PokerClient::AttemptReconnectAsync() {
    // An expired session is renewed, or found to have ended, before the socket is touched.
    co_await WithSessionAsync<void>([] { return Task<>(); });
    // The player may have left during the renewal, and then no socket is needed.
    if (!HasActiveMatch()) co_return;
    co_await WithTimeoutAsync(OpenSocketAsync(), AttemptLimitMs);
    co_await WithTimeoutAsync(RejoinAsync(), AttemptLimitMs);
}

Task<> PokerClient::RejoinAsync() {
    const auto self = shared_from_this();
    for (HeldMatch* match : {&_blackjack, &_truco, &_coringa, &_poker}) {
        if (!match->IsHeld()) continue;
        Metadata metadata;
        if (match == &_poker) metadata = PokerMetadata(IsSpectating() ? _watchCode : PrivateCode, IsSpectating());

        // Registered before EnterAsync starts and destroyed after it has settled, as that call
        // needs. If the time limit passes, this coroutine runs on and its frame keeps the join
        // valid.
        const HeldMatch::Join join(*match);
        const std::exception_ptr failure = co_await EnterAsync(&join, match->id, std::move(metadata)).Settled();
        // A join overtaken by a leave is meant to fail, and the next match still gets its turn.
        // Any other failure skips the remaining matches and goes to ReconnectAsync, which decides
        // whether to try again.
        if (failure && !join.IsOvertaken()) std::rethrow_exception(failure);
    }
}

}  // namespace Devaze::Net
