/*
 * Puts a view into words for the screen, without keeping any state. Each function picks its text
 * by the phase of the match and of the hand, and most give an empty text when there is nothing to
 * say. "Nós" and "Eles" are always relative to the player's own team, and seats belong to teams by
 * parity. The values named come from the ladder of the variant in play.
 */
#include "cardgames/truco/TrucoTexts.h"

#include <fmt/core.h>

#include "cardgames/common/CardGameColors.h"
#include "cardgames/common/StakeTexts.h"
#include "cardgames/truco/TrucoRules.h"
#include "ui/Formats.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game::TrucoTexts {
namespace {

using namespace CardGameColors;
using namespace TrucoRules;

constexpr Color kQuiet = kWhite.WithAlpha(0.8f);
constexpr Color kUrgent{1, 0.45f, 0.4f};
constexpr int kUrgentSeconds = 5;

// Also true for the player's own seat, so callers test for that first.
bool IsPartner(const TrucoViewDto& view, int seat) {
    return view.players == 4 && seat % 2 == view.MyTeam();
}

std::string WhoseTurn(const TrucoViewDto& view) {
    const TrucoSeatDto* seat = view.SeatOf(view.game.turn);
    if (!seat) return "";
    if (seat->seat == view.mySeat) return "você";
    return IsPartner(view, seat->seat) ? "seu parceiro" : Blocklist::Name(seat->userId, seat->username);
}

std::string PlayInfo(const TrucoViewDto& view) {
    // Without a playable card the text names whoever has the turn.
    if (view.legal.play <= 0) return "Vez de " + WhoseTurn(view) + "...";
    if (!view.legal.truco) return "Sua vez: toque em uma carta";
    return "Sua vez: toque em uma carta\nou peça " + Shout(NextAfter(view.game.variant, view.game.value));
}

std::string RaiseInfo(const TrucoViewDto& view) {
    const TrucoPendingDto& pending = view.game.pending;
    if (pending.team == view.MyTeam())
        return "Nós pedimos " + Shout(pending.to) + "\nEsperando a resposta dos rivais...";
    // With 6 pending this reads "Eles pediram SEIS!" and then says that the hand will be worth 6.
    return fmt::format("Eles pediram {}\nA mão passa a valer {}.", Shout(pending.to), pending.to);
}

std::string OnzeInfo(const TrucoViewDto& view) {
    const std::string hand = IsMineiro(view.game.variant) ? "Mão de dez" : "Mão de onze";
    // Only the team that has to decide gets the choice; the other is told to wait.
    if (!view.legal.onze) return hand + " dos rivais.\nEles decidem se jogam ou correm...";
    const auto ladder = Ladder(view.game.variant);
    // Playing on is worth the second step and running gives away the first: 3 and 1 in paulista, 4
    // and 2 in mineiro.
    return fmt::format("{}!\nJogando vale {}; correndo, eles ganham {}.", hand, ladder[1], ladder[0]);
}

}  // namespace

std::string Note(const TrucoGameDto& game) {
    // Checked first, so that the note disappears at the end of a hand even if its team is still
    // set.
    if (game.phase == "hand_end" || game.phase == "game_end") return "";
    // The team outlasts the choice, so the note stays up after the phase moves on to play.
    if (game.phase == "onze" || game.onzeTeam >= 0) return IsMineiro(game.variant) ? "MÃO DE DEZ" : "MÃO DE ONZE";
    return game.noRaise && game.HasGame() ? "MÃO DE FERRO · sem aumentos" : "";
}

Line Status(const TrucoViewDto& view, const TrucoSeatDto& seat) {
    const bool own = seat.seat == view.mySeat;
    // A lost connection hides everything else about the seat, even that its turn has come. Bots
    // are exempt, as they have no connection to lose.
    if (!seat.isBot && !seat.connected) return {"desconectado", kStatusError};
    if (IsActive(view, seat.seat)) return {own ? "Sua vez" : "Pensando...", Gold};

    const std::string side = own ? "Nós" : IsPartner(view, seat.seat) ? "Parceiro" : "Rival";
    return {seat.isBot ? side + " · bot" : side, kQuiet};
}

Line Timer(const TrucoViewDto& view) {
    if (view.matchPhase != "playing" || !view.game.HasGame() || view.game.phase == "game_end") return {};
    const std::string seconds = std::to_string(view.secondsLeft) + "s";
    // Between hands the seconds count down to the next one, so they never turn to the urgent
    // colour.
    if (view.game.phase == "hand_end") return {"Próxima mão em " + seconds, kQuiet};
    return {seconds, view.secondsLeft <= kUrgentSeconds ? kUrgent : kWhite};
}

std::string Info(const TrucoViewDto& view) {
    const TrucoGameDto& game = view.game;
    if (view.matchPhase != "playing") return "";
    if (game.phase == "onze") return OnzeInfo(view);
    if (game.phase == "raise" && game.HasPending()) return RaiseInfo(view);
    return game.phase == "play" ? PlayInfo(view) : "";
}

Line Banner(const TrucoViewDto& view) {
    if (view.game.phase != "hand_end" || !view.game.HasResult()) return {};
    const TrucoResultDto& result = view.game.lastResult;
    // A negative team means that nobody won the hand.
    if (result.winnerTeam < 0) return {"Mão anulada: tudo empatado"};

    const std::string points = PageStyle::Counted(result.points, "ponto", "pontos");
    // A side can run from a raise or from the special hand; both get the same wording.
    const bool ran = result.reason == "run" || result.reason == "onze_run";
    if (result.winnerTeam == view.MyTeam()) {
        return {(ran ? "Eles correram! Nós ganhamos " : "Nós fizemos a mão: +") + points, Us};
    }
    return {(ran ? "Nós corremos. Eles ganharam " : "Eles fizeram a mão: +") + points, Them};
}

std::string Finish(const TrucoViewDto& view) {
    const TrucoGameDto& game = view.game;
    const int team = view.MyTeam();
    // The player's team comes first whatever its index: scores of 12 and 7 seen from team 1 give
    // "Nós 7  x  12 Eles". Without both scores this line stays empty.
    const std::string score =
        Count(game.scores) < 2 ? "" : fmt::format("Nós {}  x  {} Eles", game.scores[team], game.scores[1 - team]);
    return score + "\n" + StakeTexts::Result(view.stake, view.prize, game.winner >= 0, game.winner == team);
}

}  // namespace Devaze::Game::TrucoTexts
