/*
 * Unpacks each batch of usage events into entries that carry the sender and the batch's shared
 * context, and announces each on the console.
 */
#include "devserver/metrics/Metrics.h"

#include "net/records/AccountRecords.h"

namespace Devaze::DevServer {
namespace {

constexpr int kKept = 1000;

struct TrackedEvent {
    std::string name;
    std::string eid;
    int64_t age = 0;
    Json::Raw props;
};
// Boost.Describe sees only the members listed here, so a new field must be added to this list too.
BOOST_DESCRIBE_STRUCT(TrackedEvent, (), (name, eid, age, props))

struct Batch {
    std::map<std::string, std::string> ctx;
    std::vector<TrackedEvent> events;
};
BOOST_DESCRIBE_STRUCT(Batch, (), (ctx, events))

}  // namespace

Metrics::Metrics(Server& server) : Feature(server) {
    Serve("metrics_track", [this](Account& caller, const Batch& batch) {
        for (const TrackedEvent& event : batch.events) {
            Received.push_back({caller.id, batch.ctx, event.name, event.eid, event.age, event.props.text});
            // The 1001st entry pushes out the oldest.
            if (Count(Received) > kKept) Received.pop_front();
            Host.Printed.Raise("Event from " + Json::Escape(caller.username) + ": " + Json::Escape(event.name));
        }
        return MetricsAckDto{.ok = true};
    });
}

}  // namespace Devaze::DevServer
