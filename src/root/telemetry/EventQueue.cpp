/*
 * Holds usage events until a batch is due, then sends the oldest ones as one JSON body. Track
 * fills the queue and sets the first flush time, IsDue tells the caller when to call FlushAsync,
 * and FlushAsync removes events only once they are sent or given up.
 */
#include "root/telemetry/EventQueue.h"

#include "net/Payload.h"
#include "platform/core/Clock.h"
#include "platform/core/ScopeExit.h"
#include "root/telemetry/Context.h"

namespace Devaze::Game::Telemetry {
namespace {

constexpr int MaxQueue = 200;
constexpr int MaxBatch = 20;
constexpr int MaxTries = 3;
constexpr double BatchSeconds = 5;
constexpr double kNextBatchSeconds = 1;
constexpr double kSecondsPerFailure = 10;

}  // namespace

void EventQueue::Track(std::string name, std::string props) {
    if (Count(_queue) >= MaxQueue) return;
    _queue.push_back({std::move(name), NewId('e'), std::move(props), Clock::UtcMs()});
    // Only the first waiting event sets the time, so a steady stream of events cannot keep
    // postponing the batch.
    if (!_flushAt) _flushAt = Clock::Real() + BatchSeconds;
}

bool EventQueue::IsDue() const {
    return !_sending && !_queue.empty() && _flushAt && Clock::Real() >= std::max(*_flushAt, _retryAt);
}

Task<> EventQueue::FlushAsync(std::shared_ptr<PokerClient> client, std::string context) {
    if (_sending || _queue.empty() || !client || !client->IsConnected()) co_return;
    const BusyScope sending(_sending);
    // Fixed before the wait. Track only appends meanwhile, so the first `count` events are still
    // the ones that were sent.
    const int count = std::min(MaxBatch, Count(_queue));

    if (co_await client->SendMetricsAsync(BuildBody(count, context)).Settled()) {
        // The pause grows with each failure: 10 seconds, then 20. The third failure falls through
        // and drops the batch, yet its 30 seconds still hold back the next one.
        _retryAt = Clock::Real() + kSecondsPerFailure * ++_failures;
        if (_failures < MaxTries) co_return;
    }
    _failures = 0;
    _queue.erase(_queue.begin(), _queue.begin() + count);
    _flushAt = _queue.empty() ? std::nullopt : std::optional(Clock::Real() + kNextBatchSeconds);
}

std::string EventQueue::BuildBody(int count, const std::string& context) const {
    const int64_t now = Clock::UtcMs();
    std::string body;
    body.reserve(96 * count + 256);
    body += R"({"ctx":)" + context + R"(,"events":[)";
    for (int i = 0; i < count; ++i) {
        const Ev& event = _queue[i];
        if (i > 0) body += ',';
        // An age does not depend on the device's clock being right. It is held at 0 in case that
        // clock was set back.
        body += Payload("name", event.name, "eid", event.eid, "age", std::max<int64_t>(0, now - event.trackedUtcMs),
                        "props", Json::Raw{event.props});
    }
    body += "]}";
    return body;
}

}  // namespace Devaze::Game::Telemetry
