/*
 * Shows a given state by storing it and flushing all matches at once instead of waiting for a
 * tick.
 */
#include "devserver/core/ScriptedMatch.h"

#include <algorithm>

#include "devserver/Server.h"

namespace Devaze::DevServer {

void ScriptedMatch::Show(std::string json) {
    _view = std::move(json);
    Changed();
    Host.Matches.Flush();
}

int ScriptedMatch::SeatOf(const std::string& userId) const {
    const auto seat = std::ranges::find(_seats, userId);
    return seat == _seats.end() ? -1 : static_cast<int>(seat - _seats.begin());
}

void ScriptedMatch::OnJoin(Account& player, const Metadata&) {
    if (!HasRoom()) throw Refusal(RefuseSeats);
    _seats.push_back(player.id);
}

void ScriptedMatch::OnLeave(Account& player) {
    // Cleared, not erased, so later seats keep their numbers: when seat 0 leaves, seat 1 is still
    // 1.
    _seats[SeatOf(player.id)].clear();
}

}  // namespace Devaze::DevServer
