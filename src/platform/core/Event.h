#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace Devaze::Platform {

namespace Detail {
struct Connection {
    bool live = true;
};
}  // namespace Detail

/// Keeps a handler subscribed, or a timer pending, for as long as it lives. It may outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Connection> connection) : _connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Subscription replaced(std::exchange(_connection, std::exchange(other._connection, {})));
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto connection = std::exchange(_connection, {}).lock()) connection->live = false;
    }
    explicit operator bool() const {
        const auto connection = _connection.lock();
        return connection && connection->live;
    }

private:
    std::weak_ptr<Detail::Connection> _connection;
};

/// Subscriptions that end together: `_subscriptions += client.StateReceived.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void Clear() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

/// An ordered list of handlers. `Raise` calls a snapshot of it, so a handler may subscribe, unsubscribe or destroy
/// the event. One that was unsubscribed meanwhile is skipped; one that throws is logged and the rest still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Calls the handler until the returned token is destroyed.
    Subscription Subscribe(Handler handler) { return Subscription(Append(std::move(handler))); }

    /// Calls the handler for as long as the event lives. Only for a handler that outlives the event.
    void Add(Handler handler) { Append(std::move(handler)); }

    void Clear() { _slots.reset(); }

    bool HasHandlers() const {
        if (!_slots) return false;
        for (const auto& slot : *_slots) {
            if (slot->live) return true;
        }
        return false;
    }

    void Raise(const Args&... args) const {
        const auto snapshot = _slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->live) Guarded([&] { slot->handler(args...); });
        }
    }

private:
    struct Slot : Detail::Connection {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slot> Append(Handler handler) {
        auto next = std::make_shared<Slots>();
        if (_slots) {
            for (const auto& slot : *_slots) {
                if (slot->live) next->push_back(slot);
            }
        }
        const auto slot = next->emplace_back(std::make_shared<Slot>());
        slot->handler = std::move(handler);
        _slots = std::move(next);
        return slot;
    }

    std::shared_ptr<const Slots> _slots;  // replaced, never changed: a snapshot costs no allocation
};

}  // namespace Devaze::Platform
