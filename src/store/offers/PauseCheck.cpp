/*
 * Keeps the server's last answer about the pause for 120 seconds, or the lack of one for 20, and
 * asks again only after that.
 */
#include "store/offers/PauseCheck.h"

#include "platform/core/Clock.h"

namespace Devaze::Game {
namespace {

constexpr double kAnswerSeconds = 120;
constexpr double kRetrySeconds = 20;

}  // namespace

Task<std::optional<int64_t>> PauseCheck::PausedUntil() {
    while (Clock::Real() >= _askAgainAt) {
        const ServerCall call = _app.BeginCall();
        if (!call) co_return std::nullopt;

        const int timesForgotten = _timesForgotten;
        const auto reply =
            co_await call.Ask(call->GetResponsibleAsync(), "Oferta especial: não deu para conferir a pausa (", ")");
        // Forget ran during the wait, so this reply may be out of date; the loop asks anew instead
        // of storing it.
        if (timesForgotten != _timesForgotten) continue;

        _pausedUntil = reply ? std::optional(reply->pausedUntil) : std::nullopt;
        _askAgainAt = Clock::Real() + (reply ? kAnswerSeconds : kRetrySeconds);
    }
    co_return _pausedUntil;
}

void PauseCheck::Forget() {
    _askAgainAt = 0;
    ++_timesForgotten;
}

}  // namespace Devaze::Game
