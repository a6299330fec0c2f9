#pragma once

#include <memory>
#include <string>

#include "platform/link/Wire.h"

/// For the wires. An operation owns its callbacks and whatever is under way refers to them weakly, so destroying the
/// operation silences them, even from inside one.
namespace Devaze::Platform::Detail {

struct FetchHandlers {
    std::function<void(const HttpResponse&)> answered;
    Wire::Failed failed;
};

struct ProbeHandlers {
    std::function<void(bool)> done;
};

/// A call of one of the handlers, for later. It does nothing if they are gone by then.
template <class Handlers, class Handler, class... Args>
std::function<void()> CallLater(std::weak_ptr<Handlers> handlers, Handler Handlers::* handler, Args... args) {
    return [handlers = std::move(handlers), handler, ... args = std::move(args)] {
        const auto alive = handlers.lock();
        if (alive && (*alive).*handler) ((*alive).*handler)(args...);
    };
}

inline constexpr const char* kRefused = "O servidor recusou a conexão";
inline constexpr const char* kBroken = "A conexão caiu";
inline constexpr const char* kTooLarge = "Mensagem grande demais";

}  // namespace Devaze::Platform::Detail
