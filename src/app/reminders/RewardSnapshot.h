#pragma once

#include "app/reminders/NotifyPlanner.h"
#include "lobby/LobbyState.h"

namespace Devaze::Game {

/// The last replies that count down to a reward, each with the moment it arrived.
class RewardSnapshot {
public:
    /// Once a frame. A record that is another object than last time has just arrived.
    void Follow(const std::shared_ptr<const RewardsDto>& rewards, const LobbyState& lobby);

    NotifyState BuildNotifyState() const;

private:
    template <class Record>
    struct Snap {
        std::shared_ptr<const Record> record;
        /// On the real clock: the server's countdowns run on while the app is paused.
        double takenAt = 0;

        void Follow(const std::shared_ptr<const Record>& latest);
        /// The date on which a wait that the record gave ends.
        int64_t EndMs(int64_t waitMs) const;
    };

    int64_t NextFlashStartMs() const;

    Snap<RewardsDto> _snapRewards;
    Snap<WheelDto> _snapWheel;
    Snap<FreerollDto> _snapFreeroll;
    Snap<std::vector<TournamentDto>> _snapTournaments;
};

}  // namespace Devaze::Game
