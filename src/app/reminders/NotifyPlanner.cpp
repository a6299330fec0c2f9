/*
 * Turns the times in a NotifyState into notices, working only from its arguments. Each candidate
 * passes through one lambda that drops what is disabled or past and moves the rest out of the
 * quiet hours. The order of the calls to it is the order of the result.
 */
#include "app/reminders/NotifyPlanner.h"

#include <fmt/core.h>

namespace Devaze::Game::NotifyPlanner {
namespace {

constexpr int64_t kQuietFrom = 23 * Hour;
constexpr int64_t kQuietUntil = 8 * Hour;
constexpr int64_t kMorning = 9 * Hour;

}  // namespace

int64_t AvoidQuietHours(int64_t atMs, int utcOffsetMinutes) {
    // The second remainder keeps the value from being negative, as % takes the dividend's sign: 90
    // minutes after the epoch at offset -180 gives -90, then 1350, which is 22:30.
    const int64_t timeOfDay = ((atMs + utcOffsetMinutes * Minute) % Day + Day) % Day;
    // Local midnight expressed in UTC, so the results below need no shift back.
    const int64_t midnight = atMs - timeOfDay;
    // 23:30 becomes 09:00 the next day and 07:59 becomes 09:00 the same day, while exactly 08:00
    // stays.
    if (timeOfDay >= kQuietFrom) return midnight + Day + kMorning;
    if (timeOfDay < kQuietUntil) return midnight + kMorning;
    return atMs;
}

std::vector<PlannedNotice> Plan(const NotifyState& state, int64_t nowMs, int utcOffsetMinutes,
                                const std::function<bool(NotifyKind)>& enabled) {
    std::vector<PlannedNotice> notices;
    const auto add = [&](NotifyKind kind, int64_t atMs, std::string title, std::string text) {
        // This also drops kinds that are not awaited, whose time is 0.
        if (!enabled(kind) || atMs <= nowMs) return;
        const int64_t movedMs = AvoidQuietHours(atMs, utcOffsetMinutes);
        // A reward waits until the morning; a tournament does not.
        if (kind == NotifyKind::Flash && movedMs != atMs) return;
        notices.push_back({kind, movedMs, std::move(title), std::move(text)});
    };

    add(NotifyKind::Bonus, state.BonusAtMs, "Seu bônus diário está pronto",
        "Resgate as fichas de hoje e mantenha a sequência.");
    add(NotifyKind::Wheel, state.WheelAtMs, "A roleta está liberada", "Gire e ganhe fichas, XP ou ingressos.");
    add(NotifyKind::Freeroll, state.FreerollAtMs, "Freeroll disponível", "Jogue de graça e dispute os prêmios.");
    add(NotifyKind::Flash, state.FlashStartMs - FlashLeadMs, "Torneio relâmpago em 10 minutos",
        "A inscrição está aberta. Entre agora!");
    // A BonusAtMs of 0 fails this test. A bonus due at 10:00 puts the warning at 06:00 the next
    // day, which moves to 09:00.
    if (state.Streak > 1 && nowMs < state.BonusAtMs) {
        add(NotifyKind::Streak, state.BonusAtMs + StreakRiskDelayMs, "Sua sequência está em risco",
            fmt::format("Entre hoje para não perder seus {} dias seguidos.", state.Streak));
    }
    return notices;
}

}  // namespace Devaze::Game::NotifyPlanner
