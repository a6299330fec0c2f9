/*
 * Turns the data of one table or tournament into the texts, prices and enter button of a lobby
 * card. Small helpers write the player-facing phrases, and each fill method gathers them into a
 * single `FillCard` call before it sets the button. Cash and blackjack tables simply offer entry
 * at their price, while a tournament may also take a ticket or refuse until its registration
 * opens. The texts and the button reflect the data and the wallet at the moment of filling, so a
 * change in either shows only after another fill.
 */
#include <fmt/core.h>

#include "lobby/LobbyRoot.h"
#include "lobby/StakeTexts.h"
#include "lobby/cards/TierCard.h"
#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;
using PageStyle::Compact;
using PageStyle::Countdown;

/// How long before its start a scheduled tournament opens its registration.
constexpr double kRegistrationSeconds = 600;

std::string PlayersText(int players) {
    return players <= 0 ? "Mesa livre" : PlayerCount(players);
}

// The first entry is taken as the winner's prize. The empty check must come first, because
// `front()` on an empty vector is undefined.
std::string FirstPrize(const std::vector<int>& prizes) {
    return prizes.empty() ? "-" : Chips(prizes.front());
}

// Brings its own separator so that callers can append it as it is: 3 waiting for 6 seats give "  ·
// 3/6 na sala", and nobody waiting adds nothing.
std::string WaitingPart(int waiting, int seats) {
    return waiting <= 0 ? "" : fmt::format("  ·  {}/{} na sala", waiting, seats);
}

// The order of the tests sets the priority: a schedule outranks a spin, and a spin outranks the
// seat count, so a spin for two reads as a spin and not as "HEADS-UP".
std::string CaptionOf(const TournamentDto& tournament) {
    if (tournament.scheduleMinutes > 0) return fmt::format("AGENDADO · A CADA {} MIN", tournament.scheduleMinutes);
    if (tournament.spin) return fmt::format("POKER SPIN · {} JOGADORES", tournament.seats);
    if (tournament.seats == 2) return "HEADS-UP";
    return tournament.speed.empty() ? "SIT & GO" : "SIT & GO · " + tournament.speed;
}

// The first match wins, so a bounty hides the rebuys, and an add-on is named only together with
// rebuys. Two rebuys with an add-on begin "Recompra x2 + add-on"; a single rebuy leaves out the
// count.
std::string FormatOf(const TournamentDto& tournament) {
    if (tournament.spin) return "Prêmio sorteado ao começar";
    if (tournament.bounty > 0) return "Recompensa de " + Compact(tournament.bounty) + " por cabeça";
    if (tournament.rebuys <= 0) return Chips(tournament.startStack) + " fichas para cada";
    return fmt::format("Recompra{}{} · {} fichas", tournament.rebuys >= 2 ? fmt::format(" x{}", tournament.rebuys) : "",
                       tournament.addon ? " + add-on" : "", Chips(tournament.startStack));
}

std::string SublineOf(const TournamentDto& tournament) {
    if (tournament.scheduleMinutes <= 0)
        return FormatOf(tournament) + WaitingPart(tournament.waiting, tournament.seats);
    // The wait is held in milliseconds and `Countdown` is given seconds: 90,000 becomes 90.
    return (tournament.registrationOpen ? "Inscrições abertas · começa em " : "Próximo início em ") +
           Countdown(tournament.nextStartInMs / 1000.0) +
           (tournament.waiting > 0 ? fmt::format("  ·  {} inscritos", tournament.waiting) : "");
}

}  // namespace

// Drops the stake's name from the end of the tournament's name, ignoring case. Only a whole last
// word counts, and a name without a space stays as it is.
std::string TournamentTitle(const TournamentDto& tournament) {
    const std::string& name = tournament.name;
    // Also guards the `StakeNames[tournament.stake]` lookup below: index 0 and anything past the
    // end return the name untouched.
    if (tournament.stake < 1 || tournament.stake >= Count(StakeNames)) return name;
    const size_t lastSpace = name.rfind(' ');
    const bool endsInStake = lastSpace != std::string::npos &&
                             Text::EqualsIgnoreCase(name.substr(lastSpace + 1), StakeNames[tournament.stake]);
    return endsInStake ? name.substr(0, lastSpace) : name;
}

void TierCard::FillTierCard(const TierDto& tier) const {
    FillCard({.title = tier.name,
              .plaque = {"BLINDS", Compact(tier.smallBlind) + " / " + Compact(tier.bigBlind)},
              .priceCaption = "BUY-IN",
              .price = tier.buyIn,
              .rightStat = {"NA MESA", PlayersText(tier.players)},
              .subline = "Com poucos jogadores, a mesa é completada",
              .seated = tier.players});
    OfferEnter("JOGAR", tier.buyIn);
}

// The minimum bet serves as the price and as what the button asks for, since a blackjack table has
// no buy-in.
void TierCard::FillBjTierCard(const BjTierDto& tier) const {
    FillCard({.title = tier.name,
              .plaque = {"APOSTA", Compact(tier.minBet) + " - " + Compact(tier.maxBet)},
              .priceCaption = "MÍNIMA",
              .price = tier.minBet,
              .rightStat = {"NA MESA", PlayersText(tier.players)},
              .subline = "A rodada começa mesmo com só você na mesa",
              .seated = tier.players,
              .faceSalt = 20});
    OfferEnter("JOGAR", tier.minBet);
}

void TierCard::FillTournamentCard(const TournamentDto& tournament) const {
    // The top prize of a spin is multiplied in 64 bits: a fee of 5,000,000 at 1,000x is
    // 5,000,000,000, which a 32-bit int can't hold.
    FillCard({.title = TournamentTitle(tournament),
              .plaque = {CaptionOf(tournament), tournament.spin ? fmt::format("até {}x", tournament.maxMultiplier)
                                                                : fmt::format("{} vagas", tournament.seats)},
              .priceCaption = "INSCRIÇÃO",
              .price = tournament.entryFee,
              .rightStat = tournament.spin
                               ? Figure{"PRÊMIO ATÉ", Chips(int64_t{tournament.entryFee} * tournament.maxMultiplier)}
                               : Figure{"1º LUGAR LEVA", FirstPrize(tournament.prizes)},
              .subline = SublineOf(tournament),
              .seated = tournament.waiting,
              .faceSalt = 10,
              .tournament = true});

    // Tickets are looked at first, so holding one gives the split button whatever the schedule
    // says.
    if (const int tickets = Collection::Tickets(tournament.id); tickets > 0) {
        SetEnterSplit(true);
        AllowEnter(fmt::format("INGRESSO ×{}", tickets), 28);
        // The second half pays with chips instead of the ticket, so it alone depends on the
        // wallet.
        _enter2->SetText(Compact(tournament.entryFee) + " fichas").SetEnabled(_app.ChipsNow() >= tournament.entryFee);
    } else if (tournament.scheduleMinutes > 0 && !tournament.registrationOpen) {
        // A card is reused for other tournaments, so a split left by an earlier fill has to be
        // undone.
        SetEnterSplit(false);
        // Counts down to the opening and not to the start: with 900 seconds left before the start,
        // it shows 900 - 600 = 300.
        RefuseEnter("Abre em " + Countdown(tournament.nextStartInMs / 1000.0 - kRegistrationSeconds), 34);
    } else {
        OfferEnter("INSCREVER", tournament.entryFee);
    }
}

// An elimination game is described by how often a player leaves, the others by their number of
// rounds, with two seats making a duel.
void TierCard::FillBjTournamentCard(const BjTournamentDto& tournament) const {
    FillCard({.title = tournament.name,
              .plaque = CategoryOf(tournament) == LobbyCat::BjElim
                            ? Figure{"ELIMINATÓRIO", fmt::format("1 sai a cada {}", tournament.eliminateEvery)}
                            : Figure{tournament.seats == 2 ? "DUELO" : "NORMAL",
                                     fmt::format("{} rodadas", tournament.rounds)},
              .priceCaption = "INSCRIÇÃO",
              .price = tournament.entryFee,
              .rightStat = {"1º LUGAR LEVA", FirstPrize(tournament.prizes)},
              .subline = Chips(tournament.startStack) + " fichas de torneio" +
                         WaitingPart(tournament.waiting, tournament.seats),
              .seated = tournament.waiting,
              .faceSalt = 30,
              .tournament = true});
    OfferEnter("INSCREVER", tournament.entryFee);
}

}  // namespace Devaze::Game
