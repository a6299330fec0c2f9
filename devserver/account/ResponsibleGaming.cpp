/*
 * Keeps a spending limit and a voluntary pause for each account. A stricter limit applies at once,
 * while a looser one waits seven days as a pending change. No timer applies it: `Current` does so
 * when the limit is next viewed or set. The pause takes effect through a play check that the
 * constructor adds.
 */
#include "devserver/account/ResponsibleGaming.h"

#include <algorithm>

#include "devserver/core/Calendar.h"

namespace Devaze::DevServer {
namespace {

const std::vector<int> kLimits{0, 2000, 5000, 10'000, 20'000, 50'000, 100'000};
constexpr int64_t kLooseningWaitMs = 7 * Calendar::kDayMs;

// A limit of 0 counts as none. Going from 5000 to 10,000 or to 0 loosens; going from 5000 to 2000,
// or from 0 to anything, does not.
bool Loosens(int fromCents, int toCents) {
    return fromCents > 0 && (toCents == 0 || toCents > fromCents);
}

}  // namespace

ResponsibleGaming::ResponsibleGaming(Server& server) : Feature(server) {
    Serve("get_responsible", &ResponsibleGaming::View);
    Serve("rg_set_limit", &ResponsibleGaming::SetLimit);
    Serve("rg_pause", &ResponsibleGaming::Pause);
    Host.AddPlayCheck([this](const Account& player) {
        if (IsPaused(player)) throw Refusal("conta em pausa voluntária");
    });
}

Restraints& ResponsibleGaming::Current(const Account& player) {
    Restraints& held = _restraints[player];
    // `pendingAtMs` is 0 when no change is waiting, so it has to be tested before the date.
    if (held.pendingAtMs > 0 && Host.NowMs() >= held.pendingAtMs) {
        held.limitCents = held.pendingLimitCents;
        held.pendingAtMs = 0;
    }
    return held;
}

RgDto ResponsibleGaming::View(Account& player) {
    const Restraints& held = Current(player);
    RgDto view{.limitCents = held.limitCents, .pausedUntil = held.pausedUntilMs, .options = kLimits};
    if (held.pendingAtMs > 0) {
        view.pendingLimitCents = held.pendingLimitCents;
        view.pendingEffectiveInMs = held.pendingAtMs - Host.NowMs();
    }
    return view;
}

bool ResponsibleGaming::IsPaused(const Account& player) {
    return Host.NowMs() < _restraints[player].pausedUntilMs;
}

RgResultDto ResponsibleGaming::SetLimit(Account& caller, const SpendLimitRequest& request) {
    if (std::ranges::count(kLimits, request.limitCents) == 0) return {.error = "Limite inválido."};

    Restraints& held = Current(caller);
    if (Loosens(held.limitCents, request.limitCents)) {
        // The old limit stays in force meanwhile. Asking again replaces the pending value and
        // restarts the wait.
        held.pendingLimitCents = request.limitCents;
        held.pendingAtMs = Host.NowMs() + kLooseningWaitMs;
    } else {
        held.limitCents = request.limitCents;
        // Also drops a waiting change, so choosing the current limit again cancels a pending
        // increase.
        held.pendingAtMs = 0;
    }
    return {.ok = true, .state = View(caller)};
}

RgResultDto ResponsibleGaming::Pause(Account& caller, const PauseRequest& request) {
    if (request.confirm != "PAUSAR") return {.error = "Confirme digitando PAUSAR."};
    if (request.days != 7 && request.days != 30) return {.error = "A pausa é de 7 ou de 30 dias."};

    int64_t& untilMs = _restraints[caller].pausedUntilMs;
    // A pause can only grow: with 20 days left, asking for 7 changes nothing, and asking for 30
    // makes it 30 from now.
    untilMs = std::max(untilMs, Host.NowMs() + request.days * Calendar::kDayMs);
    return {.ok = true, .state = View(caller)};
}

}  // namespace Devaze::DevServer
