/*
 * Finds, enters, watches, rejoins and leaves matches, with one HeldMatch each for poker,
 * blackjack, truco and coringa. Most joins fill a Matchmaking and go through FindAndJoinAsync,
 * which asks a server procedure for a match id; PrepareAsync then waits for the turn and the
 * socket, and EnterAsync joins and stores the id. Since the player may start another join or leave
 * during a wait, the code checks for being overtaken before it writes shared state. Poker also
 * keeps PrivateCode and the watch fields, which must follow the match that is held.
 */
#include <utility>

#include "net/ClientCalls.h"
#include "net/Payload.h"
#include "platform/core/Text.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

constexpr const char* kSeated = "Na mesa";
constexpr const char* kSeatedAtBlackjack = "Na mesa de blackjack";

}  // namespace

/// A join that first asks a procedure which match to join.
struct PokerClient::Matchmaking {
    // The join methods fill these by position, so a new or moved field changes what they send.
    // Metadata that is left out stays empty.
    std::string rpcId;
    std::optional<std::string> payload;
    std::string searching;  // the status texts
    std::string joined;
    Metadata metadata;
};

Task<> PokerClient::JoinTableAsync(std::string tier) {
    return FindAndJoinAsync(&_poker, {"quick_join", Json::Write(JoinRequestDto{tier}), "Procurando mesa...", kSeated});
}

// Uses the same procedure as JoinTableAsync; the request record alone tells the server which kind
// of table is wanted.
Task<> PokerClient::JoinCampoAsync(std::string campo) {
    return FindAndJoinAsync(&_poker, {"quick_join", Json::Write(JoinCampoDto{campo}), "Procurando mesa...", kSeated});
}

Task<> PokerClient::JoinTournamentAsync(std::string tournament, bool useTicket) {
    Matchmaking search{"quick_join", Json::Write(JoinTournamentDto{tournament}), "Procurando torneio...", "No torneio"};
    // The ticket travels with the join of the match itself, not with the quick_join request.
    if (useTicket) search.metadata["ticket"] = "1";
    return FindAndJoinAsync(&_poker, std::move(search));
}

// The procedure is the caller's choice, but its reply must be readable as a QuickJoinDto with a
// matchId.
Task<> PokerClient::JoinChallengeAsync(std::string rpcId, std::optional<std::string> payload) {
    return FindAndJoinAsync(&_poker, {std::move(rpcId), std::move(payload), "Abrindo a partida...", "Na partida"});
}

Task<> PokerClient::JoinOmahaAsync(std::string tier) {
    const std::string payload = Json::Write(OmahaJoinRequestDto{tier});
    return FindAndJoinAsync(&_poker, {"omaha_join", payload, "Procurando mesa de Omaha...", kSeated});
}

Task<> PokerClient::JoinBlackjackAsync(std::string tier) {
    const std::string payload = Json::Write(JoinRequestDto{tier});
    return FindAndJoinAsync(&_blackjack, {"bj_join", payload, "Procurando mesa de blackjack...", kSeatedAtBlackjack});
}

Task<> PokerClient::JoinBlackjackTournamentAsync(std::string tournament) {
    const std::string payload = Json::Write(JoinTournamentDto{tournament});
    return FindAndJoinAsync(&_blackjack,
                            {"bjt_join", payload, "Procurando torneio de blackjack...", "No torneio de blackjack"});
}

Task<> PokerClient::JoinTrucoAsync(std::string variant, int players, int stake, bool catchSignals) {
    const std::string payload = Json::Write(TrucoJoinRequestDto{variant, players, stake, catchSignals ? 1 : 0});
    return FindAndJoinAsync(&_truco, {"truco_join", payload, "Procurando mesa de truco...", "Na mesa de truco"});
}

Task<> PokerClient::JoinCoringaAsync(int players, int stake) {
    const std::string payload = Json::Write(CoringaJoinRequestDto{players, stake});
    return FindAndJoinAsync(&_coringa,
                            {"coringa_join", payload, "Procurando mesa de coringa...", "Na mesa de coringa"});
}

// Takes a pointer to a member of this client, which self keeps alive across the waits. An empty
// reply from the procedure throws before PrivateCode or the watch fields are touched, and the
// watch is cleared only once the new match has been entered.
Task<> PokerClient::FindAndJoinAsync(HeldMatch* match, Matchmaking search) {
    const auto self = shared_from_this();
    const HeldMatch::Join join(*match);
    co_await PrepareAsync(&join, search.searching);
    // Omaha's reply has a name of its own, and the same fields.
    const auto found = co_await CallAsync<QuickJoinDto>(search.rpcId, search.payload);
    join.StopIfOvertaken();

    // Whatever poker match comes next, the code of a private table, refused or left, is not sent to it on a rejoin.
    const bool isPoker = match == &_poker;
    if (isPoker) PrivateCode.clear();
    co_await EnterAsync(&join, found.matchId, search.metadata);
    if (isPoker) ClearWatch();
    Status(search.joined);
}

Task<> PokerClient::JoinMatchByIdAsync(std::string matchId, std::string privateCode) {
    const auto self = shared_from_this();
    const HeldMatch::Join join(_poker);
    co_await PrepareAsync(&join, "Entrando na mesa...");
    // Set after PrepareAsync, so a join that was overtaken while waiting does not replace the code
    // of a newer one.
    PrivateCode = privateCode;
    co_await EnterAsync(&join, matchId, PokerMetadata(privateCode, false));
    ClearWatch();
    Status(kSeated);
}

Task<> PokerClient::WatchMatchAsync(std::string matchId, std::string privateCode) {
    const auto self = shared_from_this();
    const HeldMatch::Join join(_poker);
    co_await PrepareAsync(&join, "Entrando como espectador...");
    co_await EnterAsync(&join, matchId, PokerMetadata(privateCode, true));
    PrivateCode.clear();
    // Copies the id that EnterAsync stored, which is the one the server answered with and may
    // differ from the one asked for.
    _watchMatchId = _poker.id;
    _watchCode = privateCode;
    Status("Assistindo");
}

Task<> PokerClient::WatchFriendAsync(std::string userId) {
    const auto self = shared_from_this();
    // Made before the lookup, so that a change of plan while friend_watch is on its way is noticed
    // before WatchMatchAsync begins.
    const HeldMatch::Join join(_poker);
    const auto found =
        co_await CallAsync<std::optional<FriendWatchDto>>("friend_watch", Payload("userId", Stripped(userId)));
    const FriendWatchDto reply = found.value_or(FriendWatchDto());
    if (!reply.ok || reply.matchId.empty()) throw Error(Text::Or(reply.error, "Não dá para assistir agora"));
    join.StopIfOvertaken();
    co_await WatchMatchAsync(reply.matchId, reply.code);
}

// Trades the spectator's place for a seat by leaving and entering the same match. Does nothing
// when not spectating. The id and code are copied first because the exchange and ClearWatch empty
// the members they come from.
Task<> PokerClient::SitFromSpectatorAsync() {
    if (!IsSpectating()) co_return;
    const auto self = shared_from_this();
    const HeldMatch::Join join(_poker);
    const std::string matchId = std::exchange(_poker.id, {});
    const std::string code = _watchCode;
    if (const auto socket = _socket) co_await socket->LeaveMatchAsync(matchId).Settled();
    join.StopIfOvertaken();
    ClearWatch();

    const std::exception_ptr refusal = co_await JoinMatchByIdAsync(matchId, code).Settled();
    if (!refusal) co_return;
    // The seat was refused, so go back to watching, unless the player has moved on. A failure to
    // return is dropped, and the caller gets the refusal of the seat.
    if (!join.IsOvertaken()) co_await WatchMatchAsync(matchId, code).Settled();
    std::rethrow_exception(refusal);
}

Task<> PokerClient::RejoinBlackjackAsync() {
    return RejoinHeldAsync(&_blackjack, "Sem mesa de blackjack", "Voltando à mesa de blackjack...", kSeatedAtBlackjack);
}

Task<> PokerClient::RejoinTrucoAsync() {
    return RejoinHeldAsync(&_truco, "Sem partida de truco");
}

Task<> PokerClient::RejoinCoringaAsync() {
    return RejoinHeldAsync(&_coringa, "Sem partida de coringa");
}

Task<> PokerClient::RejoinHeldAsync(HeldMatch* match, std::string missing, std::string joining, std::string joined) {
    if (!match->IsHeld()) throw Error(missing);
    const auto self = shared_from_this();
    const HeldMatch::Join join(*match);
    // Copied before the waits, as a leave in the meantime empties match->id.
    const std::string matchId = match->id;
    co_await PrepareAsync(&join, joining);
    co_await EnterAsync(&join, matchId);
    if (!joined.empty()) Status(joined);
}

// Checks twice because both the turn and the socket can take time. The status comes last, so an
// overtaken join does not write over the text of the newer one.
Task<> PokerClient::PrepareAsync(const HeldMatch::Join* join, std::string status) {
    co_await join->TurnAsync();
    join->StopIfOvertaken();
    co_await EnsureSocketAsync();
    join->StopIfOvertaken();
    if (!status.empty()) Status(status);
}

Task<> PokerClient::EnterAsync(const HeldMatch::Join* join, std::string matchId, Metadata metadata) {
    // A local copy, so that the join and a possible leave use the same connection even if _socket
    // is replaced meanwhile.
    const auto socket = _socket;
    if (!socket) throw Error("Sem conexão com o servidor");
    const std::string joined = co_await socket->JoinMatchAsync(std::move(matchId), std::move(metadata));

    HeldMatch* match = &join->Match();
    // The server has let us in, but the player has moved on. If this join entered A while the
    // client now holds B, A is left again; if the client holds A too, leaving would throw it out
    // of the match it wants.
    if (join->IsOvertaken() && match->id != joined) {
        co_await socket->LeaveMatchAsync(joined).Settled();
        if (!match->IsHeld()) match->pending.reset();
    }
    join->StopIfOvertaken();
    match->id = joined;
}

PokerClient::Metadata PokerClient::PokerMetadata(const std::string& privateCode, bool spectate) {
    Metadata metadata;
    if (spectate) metadata["spectate"] = "1";
    if (!privateCode.empty()) metadata["code"] = privateCode;
    return metadata;
}

void PokerClient::ClearWatch() {
    _watchMatchId.clear();
    _watchCode.clear();
}

// Clears the code at the call itself, before the returned task is waited for.
Task<> PokerClient::LeaveTableAsync() {
    PrivateCode.clear();
    return LeaveHeldAsync(&_poker);
}

Task<> PokerClient::LeaveBlackjackAsync() {
    return LeaveHeldAsync(&_blackjack);
}

Task<> PokerClient::LeaveTrucoAsync() {
    return LeaveHeldAsync(&_truco);
}

Task<> PokerClient::LeaveCoringaAsync() {
    return LeaveHeldAsync(&_coringa);
}

Task<> PokerClient::LeaveHeldAsync(HeldMatch* match) {
    // Comes before the early return, so the leave is noted even with no match held yet, as when a
    // join is still under way.
    match->NoteLeave();
    match->pending.reset();
    const auto socket = _socket;
    if (!socket || !match->IsHeld()) co_return;
    const auto self = shared_from_this();
    const HeldMatch::Leaving leaving(*match);
    // The id is emptied before the wait, so the match no longer counts as held while the server
    // answers. A failed leave is ignored.
    co_await socket->LeaveMatchAsync(std::exchange(match->id, {})).Settled();
}

}  // namespace Devaze::Net
