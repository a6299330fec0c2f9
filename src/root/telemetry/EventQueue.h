#pragma once

#include <deque>
#include <optional>

#include "net/PokerClient.h"
#include "ui/Prelude.h"

namespace Devaze::Game::Telemetry {

/// The events that wait to be sent, and when to try next. Its times are on the real clock.
class EventQueue {
public:
    /// A full queue drops the new event.
    void Track(std::string name, std::string props);

    bool IsDue() const;
    /// Sends the oldest events, unless a batch is already on its way. `context` is a JSON object.
    Task<> FlushAsync(std::shared_ptr<PokerClient> client, std::string context);

private:
    struct Ev {
        std::string name;
        std::string eid;
        std::string props;
        int64_t trackedUtcMs = 0;
    };

    std::string BuildBody(int count, const std::string& context) const;

    std::deque<Ev> _queue;
    bool _sending = false;
    std::optional<double> _flushAt;
    double _retryAt = 0;
    /// Of the first batch.
    int _failures = 0;
};

}  // namespace Devaze::Game::Telemetry
