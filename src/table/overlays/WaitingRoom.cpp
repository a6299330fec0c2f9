/*
 * Builds the waiting room as a veil with three panels and rewrites its texts from the table state.
 * The constructor creates each widget once, and Update then decides whether the veil shows and
 * fills the labels only if it does. The veil's own visibility is the only state, and IsShown reads
 * it back. The prize text is put together by two helpers that depend on nothing but the
 * tournament.
 */
#include "table/overlays/WaitingRoom.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "table/TableStyle.h"
#include "table/TableTexts.h"
#include "table/hud/TableWidgets.h"
#include "ui/Formats.h"

namespace Devaze::Game {

using namespace TableWidgets;
using TableStyle::Gold;

namespace {

constexpr Color kCardBlue{0.05f, 0.09f, 0.24f, 0.96f};
constexpr Color kCardGreen{0.04f, 0.18f, 0.12f, 0.96f};

// The border is a slightly larger image created before the panel, so that the panel covers its
// middle and only a thin gold rim is left.
void Card(const UiKit& kit, Node& room, const std::string& name, Fractions area, Color color) {
    const Fractions border{area.x0 - 0.004f, area.y0 - 0.008f, area.x1 + 0.004f, area.y1 + 0.008f};
    Frac(kit.Img(room, name + "Border", Gold.WithAlpha(0.85f), true), border);
    Frac(kit.Img(room, name, color, true), area);
}

std::string PrizeLine(const TournamentViewDto& tournament) {
    std::vector<std::string> places;
    places.reserve(tournament.prizes.size());
    for (const int prize : tournament.prizes) {
        // The count is read before the new entry is added, so the first prize gets ordinal 1, the
        // second ordinal 2. The list must therefore arrive in order of place.
        places.push_back(TableTexts::Ordinal(Count(places) + 1) + " " + PageStyle::Chips(prize));
    }
    return Text::Join(places, "     ");
}

std::string PrizesText(const TournamentViewDto& tournament) {
    // Only when there is neither a multiplier nor a prize list does the text say that the prize is
    // still to be drawn. With a multiplier but no list, the total stands above an empty line.
    if (tournament.multiplier <= 0 && tournament.prizes.empty()) {
        return "O prêmio do campeão é sorteado quando a partida começa\n(de 2x a 100x a inscrição)";
    }
    return "Prêmio total " + PageStyle::Chips(tournament.prizePool) + "\n" + PrizeLine(tournament);
}

}  // namespace

WaitingRoom::WaitingRoom(const UiKit& kit, Node& parent)
    : _tourLobby(MakeVeil(parent, "TourLobby", {0.02f, 0.04f, 0.13f})) {
    Node& room = _tourLobby;
    _lobbyTitle = FracText(room, "Title", 70, {0.04f, 0.85f, 0.96f, 0.98f}, Gold);
    FracText(room, "Subtitle", 38, {0.04f, 0.79f, 0.96f, 0.85f}, kWhite.WithAlpha(0.6f)).SetText("SALA DE ESPERA");

    // The panels come before the labels so that the labels are drawn over them.
    Card(kit, room, "TimerCard", {0.06f, 0.33f, 0.46f, 0.76f}, kCardBlue);
    Card(kit, room, "PlayersCard", {0.54f, 0.33f, 0.94f, 0.76f}, kCardBlue);
    Card(kit, room, "PrizeCard", {0.16f, 0.11f, 0.84f, 0.27f}, kCardGreen);

    // Markup is needed for the size tag that Update puts around the heading above the number.
    _lobbyTimer = FracText(room, "Timer", 130, {0.07f, 0.46f, 0.45f, 0.74f}).SetMarkup();
    _lobbyCount = FracText(room, "Count", 46, {0.07f, 0.34f, 0.45f, 0.46f}, Gold);
    FracText(room, "PlayersHead", 40, {0.55f, 0.66f, 0.93f, 0.75f}, Gold).SetText("JOGADORES");
    // One name goes on each line, so the font may shrink from 40 to 22 to keep a long list inside
    // the panel.
    _lobbyNames = Frac(MakeText(room, "Names", 40), {0.56f, 0.34f, 0.92f, 0.66f}).SetBestFit(22, 40);
    _lobbyPrizes = FracText(room, "Prizes", 42, {0.18f, 0.115f, 0.82f, 0.265f}, kPrizeGreen);
    FracText(room, "Note", 30, {0.04f, 0.02f, 0.96f, 0.1f}, kWhite.WithAlpha(0.55f))
        .SetText("Quando o tempo acabar, as vagas livres são preenchidas.");
}

void WaitingRoom::Update(const TableState& state) {
    const TournamentViewDto* tournament = state.Tournament();
    // Visibility has to be set before IsShown is asked below, or the texts would follow the state
    // of the previous update.
    _tourLobby->SetActive(tournament && tournament->phase == "lobby");
    if (!tournament || !IsShown()) return;

    std::vector<std::string> names;
    names.reserve(state.View.players.size());
    for (const PlayerViewDto& player : state.View.players) {
        names.push_back(state.NameOf(player.userId, player.username));
    }

    const int seconds = tournament->startsInSec;
    _lobbyTitle->SetText(Text::Upper(tournament->name));
    // At zero or less the number gives way to dots. The seconds come from the state, so the
    // countdown moves only when Update is called.
    _lobbyTimer->SetText("<size=40>Começa em</size>\n" + (seconds > 0 ? fmt::format("{}s", seconds) : "..."));
    _lobbyCount->SetText(fmt::format("Inscritos  {} de {}", tournament->humans, tournament->totalPlayers));
    _lobbyNames->SetText(Text::Join(names, "\n"));
    _lobbyPrizes->SetText(PrizesText(*tournament));
}

}  // namespace Devaze::Game
