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

    bool IsHeld() const { return !id.empty(); }
    void Forget();
    /// Overtakes every join under way.
    void NoteLeave() { ++_leaves; }

    std::string id;
    std::optional<std::string> pending;  ///< the newest state that has not been delivered

private:
    int _leaves = 0;
    std::vector<const Join*> _joins;
};

}  // namespace Devaze::Net
