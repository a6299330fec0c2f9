/*
 * Turns a table state into the Portuguese texts that the table shows: seat labels, the info box,
 * the hint pill and the offer buttons. `InfoText` hands a tournament to `TournamentInfoText` and
 * puts a cash table's lines together itself. `OffersOf` decides whether the player is offered
 * chips, and leaves the wording of a tournament rebuy to `RebuyText`. Nothing is remembered
 * between calls, and an empty string means there is nothing to show. Where several conditions hold
 * at once, the order of the early returns decides which text wins.
 */
#include "table/TableTexts.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game::TableTexts {
namespace {

constexpr std::string_view kSeparator = "   ·   ";

struct ActionLook {
    std::string_view action;
    std::string_view label;
    Color color;
    // Repeats `color` when an entry names no second colour, so it has to be declared after it.
    Color colorBlind = color;
};

// Keep "allin" last: `ActionColor` gives an unknown action the look of the last entry.
constexpr std::array<ActionLook, 5> kActionLooks{{
    {"fold", "Desistiu", {0.45f, 0.45f, 0.5f}},
    {"check", "Check", {0.25f, 0.45f, 0.75f}, {0.55f, 0.58f, 0.66f}},
    {"call", "Pagou", {0.2f, 0.6f, 0.4f}, {0.12f, 0.5f, 0.88f}},
    {"raise", "Aumentou", {0.85f, 0.5f, 0.15f}},
    {"allin", "All-in", {0.65f, 0.3f, 0.75f}},
}};

std::string PhaseName(std::string_view phase) {
    if (phase == "preflop") return "Pré-flop";
    if (phase == "flop") return "Flop";
    if (phase == "turn") return "Turn";
    if (phase == "river") return "River";
    // "complete" ends up here, as does any phase not named above.
    return "Fim da mão";
}

std::string PhaseAndPot(const TableViewDto& view) {
    return fmt::format("{}{}Pote {}", PhaseName(view.phase), kSeparator, view.pot);
}

std::string Blinds(const TableViewDto& view) {
    const ConfigDto config = view.config.value_or(ConfigDto{});
    return fmt::format("Blinds {}/{}", config.smallBlind, config.bigBlind);
}

/// The variant and the audience, as a whole line; or nothing.
std::string ExtraInfoLine(const TableState& state) {
    std::vector<std::string> parts;
    if (state.IsOmaha()) parts.emplace_back("PLO · POT-LIMIT");
    if (state.View.spectators >= 1) parts.push_back(fmt::format("Plateia: {}", state.View.spectators));
    return parts.empty() ? "" : Text::Join(parts, kSeparator) + "\n";
}

std::string WinnersText(const TableState& state) {
    std::vector<std::string> lines;
    for (const PayoutDto& payout : state.View.payouts) {
        const PlayerViewDto* winner = state.Player(payout.userId);
        // A payout to someone who is not among the players gets no line. A player with two payouts
        // gets two lines, as the amounts are not added up.
        if (!winner) continue;
        lines.push_back(fmt::format("{} ganhou {}", state.NameOf(winner->userId, winner->username), payout.amount));
        if (!winner->handName.empty()) lines.back() += " (" + winner->handName + ")";
    }
    return Text::Join(lines, "\n");
}

std::string TournamentInfoText(const TableState& state, const TournamentViewDto& tournament) {
    if (tournament.phase == "lobby") return "";
    if (tournament.phase == "finished") return "Torneio encerrado";

    const TableViewDto& view = state.View;
    // Without a phase there is no pot to show, and after the hand only its end is named. The
    // turn's countdown below is left out in both cases.
    std::string head = view.phase.empty()   ? "O torneio vai começar!"
                       : state.IsComplete() ? PhaseName(view.phase)
                                            : PhaseAndPot(view);
    if (!view.phase.empty() && !state.IsComplete() && state.IsMyTurn()) {
        head += fmt::format("{}{}s", kSeparator, view.turnSecondsLeft);
    }
    // Level 3 with blinds 50/100, 4 of 9 players left and 30 seconds to go gives "Nível 3",
    // "Blinds 50/100", "Restam 4 de 9" and "sobe em 30s", on two lines under the head.
    return fmt::format("{}\nNível {}{}{}\nRestam {} de {}{}sobe em {}s", head, tournament.level, kSeparator,
                       Blinds(view), tournament.playersLeft, tournament.totalPlayers, kSeparator,
                       tournament.nextLevelInSec);
}

std::string RebuyText(const RebuyInfoDto& rebuy, bool outOfHand) {
    const std::string cost = PageStyle::Chips(rebuy.cost);
    // A running hold comes first: its countdown shows even in mid-hand and whatever `open` says.
    if (rebuy.holdSecondsLeft > 0) {
        return fmt::format("Você foi eliminado!\nRecomprar por {}  ({}s)", cost, rebuy.holdSecondsLeft);
    }
    if (!outOfHand || !rebuy.open) return "";
    return fmt::format("Recomprar por {}\n+{} fichas  ·  {}", cost, PageStyle::Chips(rebuy.chips),
                       PageStyle::Counted(rebuy.left, "restante", "restantes"));
}

}  // namespace

std::string Ordinal(int place) {
    return fmt::format("{}º", place);
}

std::string ActionText(std::string_view action) {
    const ActionLook* look = FindBy(kActionLooks, &ActionLook::action, action);
    return std::string(look ? look->label : "");
}

Color ActionColor(std::string_view action) {
    const ActionLook* known = FindBy(kActionLooks, &ActionLook::action, action);
    const ActionLook& look = known ? *known : kActionLooks.back();
    return Settings::ColorBlind() ? look.colorBlind : look.color;
}

std::string StackText(const PlayerViewDto& player) {
    // A finishing place outranks everything else, and 0 falls through as no place. All-in is
    // tested before the stack, since a player with everything in the pot would otherwise read "sem
    // fichas".
    if (player.place == 1) return "CAMPEÃO";
    if (player.place >= 2) return Ordinal(player.place) + " lugar";
    if (player.allIn) return "ALL-IN";
    return player.stack < 1 ? "sem fichas" : PageStyle::Chips(player.stack);
}

std::string InfoText(const TableState& state) {
    if (const TournamentViewDto* tournament = state.Tournament()) return TournamentInfoText(state, *tournament);

    const TableViewDto& view = state.View;
    if (view.status == "waiting") return "Aguardando jogadores...";
    // The winners take the place of the pot and the blinds, and the turn's countdown is skipped.
    if (state.IsComplete()) return ExtraInfoLine(state) + PhaseName(view.phase) + "\n" + WinnersText(state);

    std::string text = ExtraInfoLine(state) + PhaseAndPot(view) + "\n" + Blinds(view);
    if (state.IsMyTurn()) text += fmt::format("\nSua vez: {}s", view.turnSecondsLeft);
    return text;
}

std::string TurnText(const LegalDto& legal, int secondsLeft) {
    return fmt::format("SUA VEZ  ·  {}{}  ·  {}s",
                       legal.canCheck ? "PASSAR" : "PAGAR " + PageStyle::Chips(legal.toCall),
                       legal.canRaise ? " ou AUMENTAR" : "", secondsLeft);
}

std::string WaitText(const TableState& state) {
    const TableViewDto& view = state.View;
    // The table's situation comes before the player's own: once the hand is complete, someone who
    // folded reads about the next hand, not about the fold.
    if (view.phase.empty()) return state.Tournament() ? "O torneio vai começar..." : "Aguardando jogadores...";
    if (state.IsComplete()) return "Próxima mão em instantes...";

    const PlayerViewDto* me = state.Me();
    if (me && me->folded) return "Você desistiu desta mão";
    if (me && me->allIn) return "Você está all-in";

    const PlayerViewDto* actor = state.Player(view.toActUserId);
    // The id to act may be empty or belong to nobody at the table; then there is no one to name.
    if (!actor) return "";
    return fmt::format("Vez de {}  ·  {}s", Blocklist::Name(actor->userId, actor->username), view.turnSecondsLeft);
}

Offers OffersOf(const TableState& state) {
    const PlayerViewDto* me = state.Me();
    // A challenge is played with chips of its own, and ends when they run out.
    if (!me || state.Challenge()) return {};

    Offers offers;
    // An all-in player has a stack of 0 while the hand still runs and may yet win it, so an empty
    // stack alone does not bring up the cash table's offer.
    const bool outOfHand = state.IsComplete() || !me->inHand;
    const TournamentViewDto* tournament = state.Tournament();
    if (!tournament) {
        if (me->stack == 0 && outOfHand) {
            offers.Rebuy = fmt::format("Você ficou sem fichas\nRecomprar {}", state.View.buyIn);
        }
    } else if (tournament->phase == "running" && me->place == 0) {
        if (tournament->rebuy) offers.Rebuy = RebuyText(*tournament->rebuy, outOfHand);
        // Unlike the cash rebuy, this does not ask for an empty stack, and it can stand beside a
        // rebuy offer.
        if (const auto& addon = tournament->addon; outOfHand && addon && addon->open && !addon->used) {
            offers.Addon =
                fmt::format("Add-on por {}\n+{} fichas", PageStyle::Chips(addon->cost), PageStyle::Chips(addon->chips));
        }
    }
    return offers;
}

std::string SitRefusal(std::string_view error) {
    // Looks for words inside the server's message, whatever their case. If the server rewords a
    // refusal, the player gets the general text at the end.
    const auto says = [&](std::string_view word) { return Text::ContainsIgnoreCase(error, word); };
    if (says("insuficientes")) return "Fichas insuficientes para sentar nesta mesa";
    if (says("cheia") || says("cheio")) return "A mesa está cheia";
    return "Não foi possível sentar agora";
}

}  // namespace Devaze::Game::TableTexts
