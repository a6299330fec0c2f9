#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"

namespace Devaze::Net {

/// The match of one game that the client holds, and the joins that are on their way to it.
class HeldMatch {
public:
    /// One join, from its first step until it is destroyed.
    class Join {
    public:
        explicit Join(HeldMatch& match);
        Join(const Join&) = delete;
        Join& operator=(const Join&) = delete;
        ~Join();

        HeldMatch& Match() const { return _match; }
        /// The player has left since this join began.
        bool IsOvertaken() const { return _leaves != _match._leaves; }
        /// Throws a `CancelledError` when it has been overtaken.
        void StopIfOvertaken() const;
        /// Ends once the overtaken joins before this one have been undone.
        Platform::Task<> TurnAsync() const;

    private:
        HeldMatch& _match;
        int _leaves;
    };

    /// One leave sent to the server, until it is answered.
    class Leaving {
    public:
        explicit Leaving(HeldMatch& match) : _match(match) { ++_match._unansweredLeaves; }
        Leaving(const Leaving&) = delete;
        Leaving& operator=(const Leaving&) = delete;
        ~Leaving() { --_match._unansweredLeaves; }

    private:
        HeldMatch& _match;
    };

    bool IsHeld() const { return !id.empty(); }
    void Forget();
    /// Overtakes every join under way.
    void NoteLeave() { ++_leaves; }
    /// Keeps the state as the newest. The server sends nothing of a match once its leave is answered, and what it sent
    /// before may still be on its way or waiting its turn: a state that comes while a leave is unanswered is dropped.
    void Offer(const std::string& state) {
        if (_unansweredLeaves == 0) pending = state;
    }

    std::string id;
    std::optional<std::string> pending;  ///< the newest state that has not been delivered

private:
    int _leaves = 0;
    int _unansweredLeaves = 0;
    std::vector<const Join*> _joins;
};

}  // namespace Devaze::Net
