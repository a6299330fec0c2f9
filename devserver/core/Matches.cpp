/*
 * Routes socket and account events to the running matches and drives their ticks. Lookups go
 * through All, which skips ended matches, so a match that has ended gets no more joins or messages
 * although Flush has yet to remove it. All also returns a separate list, so a match opened during
 * a loop does not disturb it.
 */
#include "devserver/core/Matches.h"

namespace Devaze::DevServer {

Match* MatchList::Find(const std::string& matchId) const {
    return FindIf<Match>([&](const Match& match) { return match.Id == matchId; });
}

Match* MatchList::PlayedBy(const std::string& userId) const {
    return FindIf<Match>([&](const Match& match) { return match.HasPlayer(userId); });
}

void MatchList::Join(const std::string& matchId, Account& account, SocketId socket, const Metadata& metadata) const {
    Match* match = Find(matchId);
    if (!match) throw Refusal("match not found", 404);
    match->Join(account, socket, metadata);
}

void MatchList::Leave(const std::string& matchId, const std::string& userId, SocketId socket) const {
    Match* match = Find(matchId);
    const auto* member = match ? FindBy(match->_members, &Match::Member::userId, userId) : nullptr;
    // A player back on socket 9 is not removed by a late leave from socket 5. Socket 0 lets a
    // disconnected player give up the seat.
    if (member && (member->socket == socket || member->socket == 0)) match->Leave(userId);
}

void MatchList::Deliver(const std::string& matchId, Account& sender, int64_t op, const std::string& data) const {
    if (Match* match = Find(matchId)) match->Receive(sender, op, data);
}

void MatchList::Disconnect(SocketId socket) const {
    for (Match* match : All()) match->Disconnect(socket);
}

void MatchList::Evict(const std::string& userId) const {
    for (Match* match : All()) match->Leave(userId);
}

void MatchList::Tick() const {
    for (Match* match : All()) Guarded([match] { match->Tick(); });
}

void MatchList::Flush() {
    // By index, since a match may open another as it closes.
    for (size_t index = 0; index < _matches.size();) {
        Match& match = *_matches[index];
        Guarded([&match] { match.Flush(); });
        if (match.HasEnded()) {
            // Close must come before the erase that destroys the match. The next one then moves
            // into this index, so it is not advanced.
            match.Close();
            _matches.erase(_matches.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

}  // namespace Devaze::DevServer
