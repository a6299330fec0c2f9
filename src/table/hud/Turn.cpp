/*
 * Turns a table state into the choices of one decision and works out the raise amounts. Turn::Of
 * copies what it needs, so the sums afterwards do not touch the state. Quick and stepped amounts
 * pass through WithinRange, which keeps them between the smallest and largest legal raise.
 */
#include "table/hud/Turn.h"

#include <fmt/core.h>

namespace Devaze::Game {

std::optional<Turn> Turn::Of(const TableState& state) {
    const TableViewDto& view = state.View;
    if (!state.IsMyTurn() || !view.legal) return std::nullopt;

    const LegalDto& legal = *view.legal;
    const PlayerViewDto* me = state.Me();
    return Turn{
        .Legal = legal,
        .RaiseKey =
            fmt::format("{}|{}|{}|{}|{}", view.phase, view.pot, legal.minRaiseTo, legal.maxRaiseTo, legal.toCall),
        .Omaha = state.IsOmaha(),
        .Pot = view.pot,
        .MyBet = me ? me->bet : 0,
        .Step = view.config ? std::max(view.config->bigBlind, 1) : 10,
        // At pot-limit the largest raise may be less than the stack.
        .AllInAt = state.IsOmaha() && me ? int64_t{me->stack} + me->bet : legal.maxRaiseTo,
    };
}

int Turn::WithinRange(int64_t amount) const {
    // Clamps in 64 bits and narrows afterwards, so a large sum cannot overflow on the way.
    return static_cast<int>(Clamp(amount, Legal.minRaiseTo, Legal.maxRaiseTo));
}

int Turn::QuickAmount(Preset preset) const {
    if (preset == Preset::Minimum) return WithinRange(Legal.minRaiseTo);
    if (preset == Preset::Maximum) return WithinRange(Legal.maxRaiseTo);

    const double share = preset == Preset::HalfPot ? 0.5 : preset == Preset::ThreeQuartersPot ? 0.75 : 1;
    const int64_t toCall = Legal.toCall;
    // The share is taken of the pot after a call. With a pot of 100, 20 to call and 10 already
    // bet, half the pot gives 10 + 20 + 60 = 90.
    return WithinRange(MyBet + toCall + RoundToInt(share * (toCall + Pot)));
}

int Turn::Stepped(int amount, int direction) const {
    return WithinRange(amount + int64_t{direction} * Step);
}

ActionDto Turn::RaiseTo(int amount) const {
    // In Omaha with a stack of 900 and a bet of 100, the all-in starts at 1000, so a largest raise
    // of 600 is still sent as a raise.
    return {amount < AllInAt ? "raise" : "allin", amount};
}

}  // namespace Devaze::Game
