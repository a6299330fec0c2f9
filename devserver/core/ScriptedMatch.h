#pragma once

#include <string>
#include <vector>

#include "devserver/core/Match.h"

namespace Devaze::DevServer {

/// A match without rules, for tests and scenes: it seats whoever comes, and shows everyone the state it was given.
class ScriptedMatch final : public Match {
public:
    explicit ScriptedMatch(Server& server, MatchInfo info = {.Watchable = true}) : Match(server, std::move(info)) {}

    /// Pushes this JSON text, or record, now and once a second.
    void Show(std::string json);
    template <class Record>
        requires(!std::convertible_to<Record, std::string>)
    void Show(const Record& state) {
        Show(Json::Write(state));
    }

    /// When not empty, seats are refused with this text. Watching and rejoining still work.
    std::string RefuseSeats;

    bool HasRoom() const override { return RefuseSeats.empty(); }
    int SeatOf(const std::string& userId) const override;

private:
    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override;
    void OnMessage(Account&, int64_t, const std::string&) override {}
    std::string ViewFor(const std::string&) const override { return _view; }

    std::string _view;
    std::vector<std::string> _seats;  ///< user ids; empty for a seat that was left
};

}  // namespace Devaze::DevServer
