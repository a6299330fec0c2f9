/*
 * Carries a table from its first join to its close, while the derived game supplies the rules
 * through the virtual hooks. Joins, moves and ticks only mark what happened, by Changed or a
 * dismissed flag; Flush later removes the dismissed and sends each connected member a view, so
 * several changes in one handler cost one push. The shared state is _members, where a seated entry
 * stands for an OnJoin still owed its OnLeave. Leave is the one way out of that list, which keeps
 * the two paired.
 */
#include "devserver/core/Match.h"

#include <algorithm>

#include "devserver/Server.h"
#include "net/records/MessageRecords.h"
#include "net/records/Op.h"
#include "platform/core/Random.h"

namespace Devaze::DevServer {
namespace {

constexpr double kPrivateEmptySeconds = 60;
/// A second, less half a tick so that the tick which completes the second is not missed by a rounding error.
constexpr double kRepeatSeconds = 1 - Match::kTickSeconds / 2;
constexpr int kMaxReactionLength = 32;

int64_t StateOpOf(Game game) {
    switch (game) {
        case Game::Blackjack: return Op::BjState;
        case Game::Truco: return Op::TrucoState;
        case Game::Coringa: return Op::CoringaState;
        default: return Op::State;
    }
}

std::string ValueOf(const Metadata& metadata, const std::string& key) {
    const auto found = metadata.find(key);
    return found == metadata.end() ? "" : found->second;
}

}  // namespace

Match::Match(Server& server, MatchInfo info) : Id(Random::SecureHex(8)), Info(std::move(info)), Host(server) {}

bool Match::HasPlayer(const std::string& userId) const {
    const Member* member = FindBy(_members, &Member::userId, userId);
    return member && member->seated;
}

bool Match::IsConnected(const std::string& userId) const {
    const Member* member = FindBy(_members, &Member::userId, userId);
    return member && member->socket != 0;
}

int Match::SpectatorCount() const {
    return static_cast<int>(std::ranges::count(_members, false, &Member::seated));
}

std::vector<std::string> Match::Present() const {
    std::vector<std::string> ids;
    ids.reserve(_members.size());
    for (const Member& member : _members) ids.push_back(member.userId);
    return ids;
}

void Match::Send(const std::string& userId, int64_t op, const std::string& json) {
    // Someone who is not at the table, such as a bot, is skipped.
    if (const Member* member = FindBy(_members, &Member::userId, userId)) {
        Host.Sockets.SendMatchMessage(member->socket, Id, op, json);
    }
}

void Match::Broadcast(int64_t op, const std::string& json) {
    for (const Member& member : _members) Host.Sockets.SendMatchMessage(member.socket, Id, op, json);
}

void Match::Dismiss(const std::string& userId) {
    if (Member* member = FindBy(_members, &Member::userId, userId)) member->dismissed = true;
}

void Match::ReportHand(const std::string& userId, const Outcome& outcome) const {
    Report(Host.HandFinished, userId, outcome);
}

void Match::ReportMatch(const std::string& userId, const Outcome& outcome) const {
    Report(Host.MatchFinished, userId, outcome);
}

// Outcome is a copy, so the game and tournament flag filled in here override whatever the caller
// set. An id without an account raises nothing.
void Match::Report(const Event<Account&, Outcome>& event, const std::string& userId, Outcome outcome) const {
    if (!Info.Code.empty()) return;  // friends could hand each other wins
    outcome.Played = Info.Played;
    outcome.Tournament = Info.Tournament;
    if (Account* account = Host.Accounts.Find(userId)) event.Raise(*account, outcome);
}

void Match::Join(Account& account, SocketId socket, const Metadata& metadata) {
    bool seated = HasPlayer(account.id);
    // A player who still holds a seat skips the code, the checks and OnJoin. A spectator who now
    // wants to play goes through all of them.
    if (!seated) {
        if (!Info.Code.empty() && ValueOf(metadata, "code") != Info.Code) throw Refusal("código incorreto", 403);
        seated = ValueOf(metadata, "spectate") != "1";
        if (!seated && !Info.Watchable) throw Refusal("não dá para assistir a esta mesa", 403);
        if (seated) {
            Host.CheckMayPlay(account);
            OnJoin(account, metadata);
        }
    }

    // Comes after OnJoin, so a refused player leaves no entry behind. Overwriting an old entry
    // also clears its dismissed flag: coming back before the next Flush cancels the dismissal.
    Member* member = FindBy(_members, &Member::userId, account.id);
    (member ? *member : _members.emplace_back()) = {account.id, seated, socket};
    Changed();
}

// Takes the id by value, since callers pass the string inside the very entry that is erased here.
// The seat is read before the erase, and OnLeave runs after it, when Present no longer lists the
// player.
void Match::Leave(std::string userId) {
    const bool seated = HasPlayer(userId);
    if (std::erase_if(_members, [&](const Member& member) { return member.userId == userId; }) == 0) return;
    if (seated) Guarded([&] { OnLeave(Host.Accounts.Get(userId)); });
    Changed();
}

void Match::Disconnect(SocketId socket) {
    Member* member = FindBy(_members, &Member::socket, socket);
    if (!member) return;
    member->socket = 0;
    member->disconnectedAt = Clock::Real();
    // A spectator has no seat to keep and goes at once; a player stays with socket 0 until Tick
    // gives up on them. After Leave the pointer is dead, so nothing below may use it.
    if (!member->seated) Leave(member->userId);
    Changed();
}

void Match::Receive(Account& sender, int64_t op, const std::string& data) {
    if (!IsConnected(sender.id)) return;
    try {
        // Reactions and chat return before the seat check, so spectators may send them, and
        // neither causes a push of the state.
        if (op == Op::Reaction) return React(sender, data);
        if (op == Op::ChatSend) return Host.ChatSent.Raise(*this, sender, data);
        if (!HasPlayer(sender.id)) throw Refusal("Quem assiste não joga.");
        OnMessage(sender, op, data);
        Changed();
    } catch (const Refusal& refusal) {
        Send(sender.id, Op::Error, Json::Write(ErrorDto{refusal.what()}));
    }
}

void Match::React(const Account& sender, const std::string& data) {
    const std::string id = ReadPayload<ReactionDto>(data).id;
    if (id.empty() || Text::Length(id) > kMaxReactionLength) throw Refusal("reação inválida");
    const int seat = HasPlayer(sender.id) ? SeatOf(sender.id) : -1;
    // Only the reaction id comes from the sender; name, seat and user id are filled in here. A
    // spectator gets seat -1.
    const std::string reaction = Json::Write(ReactionDto{sender.name, seat, sender.id, id});
    for (const std::string& viewer : Present()) {
        if (Sees(viewer, sender.id, id)) Send(viewer, Op::ReactionBcast, reaction);
    }
}

void Match::Tick() {
    const double now = Clock::Real();
    for (Member& member : _members) {
        // Only marked, because leaving would erase from the list being walked. Flush does the
        // rest.
        if (member.socket == 0 && now - member.disconnectedAt > kRejoinSeconds) member.dismissed = true;
    }
    // A disconnected player still counts as present. If the last one drops from a public table, it
    // runs about 120 seconds until they leave and 30 more before it ends.
    if (!_members.empty()) _occupiedAt = now;
    if (now - _occupiedAt > (Info.Code.empty() ? kEmptySeconds : kPrivateEmptySeconds)) End();
    // Nine ticks after a push 0.9 seconds have passed, short of 0.95; the tenth repeats the view
    // even if nothing changed.
    if (now - _pushedAt >= kRepeatSeconds) Changed();
    if (!_ended) OnTick();
}

void Match::Flush() {
    while (const Member* member = FindBy(_members, &Member::dismissed, true)) Leave(member->userId);
    // Each Leave above sets the flag, so the others see the freed seat in this same flush.
    if (!std::exchange(_changed, false)) return;
    _pushedAt = Clock::Real();
    for (const Member& member : _members) {
        const std::string view = member.socket == 0 ? "" : ViewFor(member.userId);
        if (!view.empty()) Host.Sockets.SendMatchMessage(member.socket, Id, StateOpOf(Info.Played), view);
    }
}

void Match::Close() {
    // Runs while the players are still members, so bets can be handed back before OnLeave settles
    // each seat.
    Guarded([this] { OnEnd(); });
    while (!_members.empty()) Leave(_members.front().userId);
}

}  // namespace Devaze::DevServer
