/*
 * Chooses the Portuguese lines and colours that describe a table state. PhaseLine and WaitingLine
 * speak about the table and the player's own situation, StatusOf about one seat, and ResultOf and
 * SummaryOf about settled money. The checks run from the most overriding case to the most
 * ordinary, so their order decides which text wins.
 */
#include "casino/blackjack/BlackjackTexts.h"

#include <fmt/core.h>

#include "ui/Formats.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game::Blackjack {
namespace {

using PageStyle::Chips;

constexpr Color kAway{0.7f, 0.7f, 0.75f};
constexpr Color kIdle{1, 1, 1, 0.8f};
constexpr Color kLostHand{1, 0.5f, 0.45f};

// Adds the number and its unit directly: "SEGURO · " with 8 gives "SEGURO · 8s".
std::string WithSeconds(std::string_view text, int seconds) {
    return fmt::format("{}{}s", text, seconds);
}

// The null test has to come before the elimination test, which reads the seat. The tournament's
// waiting room comes first because its line applies with or without a seat.
std::string WatchingLine(const BjTableDto& view, const BjSeatDto* me) {
    if (IsWaitingRoom(view)) return "Aguardando o início do torneio...";
    if (!me) return "Entrando na mesa...";
    if (view.IsTournament() && me->eliminated) {
        return fmt::format("Você foi eliminado em {}º lugar. Pode assistir ou sair.", me->place);
    }
    return "Você entra na próxima rodada";
}

ColoredText RoundStatus(const BjTableDto& view, const BjSeatDto& seat) {
    // A lost connection hides whatever state the seat is in.
    if (!seat.connected) return {"Saiu da mesa", kAway};
    if (seat.state == "betting") return {"Apostando...", kIdle};
    if (seat.state == "ready") return {"Aposta " + CasinoUi::Short(seat.bet), kWinColor};
    if (seat.state == "waiting") return {"Assistindo", kAway};
    if (seat.state == "playing") {
        // Insurance is decided by the seat as a whole, so this phase is handled before looking at
        // the active hand.
        if (view.phase == "insurance") return {seat.insuranceDecided ? "Seguro decidido" : "Decidindo seguro", kIdle};
        if (seat.active < 0) return {"Aguardando", kIdle};
        return {WithSeconds(seat.seat == view.mySeat ? "Sua vez · " : "Jogando · ", seat.secondsLeft), kYellow};
    }
    if (seat.state != "done") return {"", kIdle};

    // With 250 paid on 100 staked, the status shows a gain of 150 in the winning colour; a net of
    // 0 is a tie in the default white.
    const int64_t net = NetResult(seat);
    if (net == 0) return {"Empate"};
    return {ExtraFmt::Signed(net), net > 0 ? kWinColor : kLossColor};
}

}  // namespace

std::string PhaseLine(const BjTableDto& view) {
    // The waiting room has its own countdown, separate from the table's.
    if (IsWaitingRoom(view)) return WithSeconds("COMEÇA EM ", view.tournament.startsInSec);

    const int seconds = view.secondsLeft;
    if (view.phase == "betting") return seconds > 0 ? WithSeconds("APOSTAS FECHAM EM ", seconds) : "FAÇA SUA APOSTA";
    if (view.phase == "insurance") return WithSeconds("SEGURO · ", seconds);
    if (view.phase == "player") {
        const BjSeatDto* me = OwnSeat(view);
        // While playing, the countdown is the own seat's, not the table's. A negative active index
        // means that the player has no hand to play.
        return me && me->active >= 0 ? WithSeconds("SUA VEZ · ", me->secondsLeft) : "TODOS JOGAM JUNTOS";
    }
    return seconds > 0 ? WithSeconds("PRÓXIMA RODADA EM ", seconds) : "FIM DA RODADA";
}

std::string WaitingLine(const BjTableDto& view) {
    const BjSeatDto* me = OwnSeat(view);
    switch (ModeOf(view)) {
        // A positive cost means that there is an offer to answer, so no waiting line is shown.
        case Mode::Insurance: return view.insuranceCost > 0 ? "" : "Aguardando os outros decidirem o seguro...";
        // ModeOf returns Player only with an own seat, so it can be read without a null test.
        case Mode::Player: return me->active >= 0 ? "" : "Aguardando os outros jogadores...";
        case Mode::Watching: return WatchingLine(view, me);
        default: return "";
    }
}

ColoredText StatusOf(const BjTableDto& view, const BjSeatDto& seat) {
    ColoredText status = RoundStatus(view, seat);
    // Stacks are put before the status only once the tournament has left its waiting room.
    if (!view.IsTournament() || IsWaitingRoom(view)) return status;
    // A place of 0 means none is known yet, and the usual status stays.
    if (seat.eliminated && seat.place > 0) return {fmt::format("{}º lugar", seat.place), kAway};
    return {CasinoUi::Short(seat.stack) + " · " + status.text, status.color};
}

ColoredText ResultOf(const BjHandDto& hand) {
    // The gain leaves out the returned stake, so 250 paid on a bet of 100 shows 150. Only the
    // winning texts use it.
    const std::string gain = Chips(int64_t{hand.payout} - hand.bet);
    if (hand.result == "blackjack") return {"BLACKJACK +" + gain, kYellow};
    if (hand.result == "win") return {"VENCEU +" + gain, kWinColor};
    if (hand.result == "push") return {"EMPATE"};
    if (hand.result == "surrender") return {"RENDEU", {0.8f, 0.8f, 0.85f}};
    // Any result not handled above, other than a bust, reads as a loss.
    return {hand.result == "bust" ? "ESTOUROU" : "PERDEU", kLostHand};
}

ColoredText SummaryOf(int64_t netResult) {
    if (netResult > 0) return {"VOCÊ GANHOU +" + Chips(netResult), kWinColor};
    // The wording already says that it is a loss, so the sign is dropped: -300 is formatted as
    // 300.
    if (netResult < 0) return {"VOCÊ PERDEU " + Chips(-netResult), kLossColor};
    return {"EMPATE"};
}

}  // namespace Devaze::Game::Blackjack
