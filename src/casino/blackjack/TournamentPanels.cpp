/*
 * Turns each state of a blackjack tournament into text on the table. `Update` picks the face from
 * the phase: the standings panel while play is running, otherwise the overlay, as waiting room or
 * as result. The text helpers only read the state they are given, while the widgets are made once
 * in the constructor and refilled afterwards. Besides the widgets, what lasts from one update to
 * the next is the key of the last knock-out, which keeps a repeated state from announcing it
 * twice.
 */
#include "casino/blackjack/TournamentPanels.h"

#include <fmt/core.h>

#include "casino/widgets/CasinoText.h"
#include "ui/Formats.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

using CasinoUi::Short;
using PageStyle::Chips;
using PageStyle::Compact;

constexpr Color kOutColor{0.65f, 0.65f, 0.7f};
constexpr double kNoticeSeconds = 6;

// Any other format, an empty one included, gets the texts of a normal tournament with a fixed
// number of rounds.
bool IsKnockOut(const BjTourDto& tour) {
    return tour.format == "eliminatorio";
}

std::string NameOf(const BjRankDto& entry) {
    return Blocklist::Name(entry.userId, entry.username);
}

/// An elimination carries no user id, so the ranking tells whether the name is a blocked player's.
std::string NameOf(const BjTourDto& tour, const BjOutDto& out) {
    // The name alone links the two lists. If several entries share it, one blocked player among
    // them is enough to hide it.
    const bool blocked = std::ranges::any_of(tour.ranking, [&](const BjRankDto& entry) {
        return entry.username == out.username && Blocklist::IsBlocked(entry.userId);
    });
    return blocked ? std::string(Blocklist::BlockedName) : SafeText::Name(out.username);
}

std::string RoundLines(const BjTourDto& tour) {
    // `round` counts from zero, so 0 is shown as round 1. It is widened before the addition, which
    // therefore cannot overflow an int.
    const int64_t round = int64_t{tour.round} + 1;
    if (!IsKnockOut(tour)) {
        // The cap holds the counter at the total: with 10 rounds, a `round` of 10 would read 11/10
        // and is shown as 10/10.
        return fmt::format("RODADA {}/{}\nVence quem tiver mais fichas", std::min<int64_t>(round, tour.totalRounds),
                           tour.totalRounds);
    }
    // With 3 left the text counts the rounds; 1, 0 or less all read as "this round".
    const int left = tour.roundsToElimination;
    return fmt::format("ELIMINATÓRIO · RODADA {}\n{}", round,
                       left > 1 ? fmt::format("Sai o último em {} rodadas", left) : "Sai o último nesta rodada");
}

std::string WaitingRoomText(const BjTourDto& tour) {
    // The lower bound of 1 keeps the rule from reading "a cada 0 rodadas".
    const std::string rule = IsKnockOut(tour)
                                 ? fmt::format("Eliminatório: a cada {} rodadas sai o último em fichas.",
                                               std::max(tour.roundsToElimination, 1))
                                 : fmt::format("Normal: {} rodadas, vence quem tiver mais fichas.", tour.totalRounds);
    std::string prizes;
    // The position in the list is the place, so index 0 is the first prize. The separator goes
    // before each entry but the first.
    for (int index = 0; index < Count(tour.prizes); ++index) {
        prizes += fmt::format("{}{}º {}", index > 0 ? "  ·  " : "", index + 1, Compact(tour.prizes[index]));
    }
    return fmt::format(
        "{}\n{}\n\nInscritos: {} de {}  ·  começa em {}s\n"
        "As vagas livres são preenchidas. Cada um começa com {} fichas.\n\n"
        "Prêmios: {}\n\nSair agora devolve a inscrição.",
        tour.name, rule, tour.humans, tour.totalPlayers, tour.startsInSec, Chips(tour.startStack), prizes);
}

std::string ResultText(const BjTourDto& tour) {
    // A place of 0 or less means that the player has none, and the neutral heading stands in.
    std::string text = tour.myPlace > 0 ? fmt::format("Sua colocação: {}º lugar\n", tour.myPlace) : "Fim do torneio\n";
    text += tour.myPrize > 0 ? "Prêmio: +" + Chips(tour.myPrize) + " fichas\n" : "Sem prêmio desta vez\n";
    for (const BjRankDto& entry : tour.ranking) {
        // Here the place comes from the entry itself, and the lines keep the order of the ranking.
        text += fmt::format("\n{}º  {}   {}", entry.place, NameOf(entry), Short(entry.stack));
        if (entry.prize > 0) text += "   +" + Compact(entry.prize);
    }
    return text;
}

}  // namespace

TournamentPanels::TournamentPanels(UiKit& app, Node& stage, std::function<void()> onExit) {
    _tourPanel = Place(CasinoUi::FramePanel(app, stage, "TourPanel"), {1556, 190, 340, 214});
    _tourHead = Place(ShadowText(app, _tourPanel, "Head", 19, Align::UpperLeft, kYellow), {14, 4, 312, 74}).SetWrap();
    for (int row = 0; row < Count(_tourRows); ++row) {
        Label& label = ShadowText(app, _tourPanel, "Row" + std::to_string(row), 26, Align::Left);
        // Row 4 starts at 80 + 26 · 4 = 184 and ends at 210, just inside the panel's height of
        // 214. A sixth row needs a taller panel.
        _tourRows[row] = Place(label, {14, 80 + 26 * row, 312, 26}).SetBestFit(16, 22);
    }
    Label& notice = ShadowText(app, stage, "TourNotice", 32, Align::UpperLeft, kHintColor);
    _tourNotice = TimedText(Place(notice, {24, 300, 430, 130}).SetWrap());

    _overlay = Place(CasinoUi::FramePanel(app, stage, "TourOverlay"), {460, 190, 1000, 640});
    _overlayTitle = Place(ShadowText(app, _overlay, "Title", 46, Align::Center, kYellow), {30, 20, 940, 80});
    _overlayBody = Place(ShadowText(app, _overlay, "Body", 32, Align::UpperCenter), {40, 110, 920, 400}).SetWrap();
    Place(CasinoUi::ActionButton(app, _overlay, "Sair", 36), {360, 530, 280, 80}).OnClick(std::move(onExit));
}

void TournamentPanels::Update(const BjTableDto& view) {
    const BjTourDto& tour = view.tournament;
    const bool running = view.IsTournament() && tour.phase == "running";
    _tourPanel->SetActive(running);
    // Panel and overlay exclude each other, and without a tournament both are off.
    _overlay->SetActive(view.IsTournament() && !running);
    // A notice shown shortly before the end would otherwise stay on beside the result.
    if (!running) _tourNotice.Hide();

    if (!view.IsTournament()) {
        // A key kept from this tournament could equal one from the next, with the same round and
        // name, and would swallow its first notice.
        _outKey.clear();
    } else if (running) {
        ShowStandings(view);
        AnnounceKnockOut(tour);
    } else if (Blackjack::IsWaitingRoom(view)) {
        _overlayTitle->SetText("SALA DE ESPERA");
        _overlayBody->SetText(WaitingRoomText(tour));
    } else {
        _overlayTitle->SetText(tour.myPlace == 1 ? "VOCÊ VENCEU!" : "TORNEIO ENCERRADO");
        _overlayBody->SetText(ResultText(tour));
    }
}

void TournamentPanels::ShowStandings(const BjTableDto& view) {
    const BjTourDto& tour = view.tournament;
    _tourHead->SetText(fmt::format("{}\nMínima {} · nível {}", RoundLines(tour), Chips(view.minBet), tour.level));

    // Null when the player has no seat here; the colour choice below checks for that.
    const BjSeatDto* me = Blackjack::OwnSeat(view);
    for (int row = 0; row < Count(_tourRows); ++row) {
        // Rows beyond the end of the ranking are blanked, so a shorter list leaves no old names
        // behind.
        const BjRankDto* entry = ItemAt(tour.ranking, row);
        Label& label = _tourRows[row];
        if (!entry) {
            label.SetText("");
        } else if (entry->eliminated) {
            // Someone who is out keeps the place given by the server, while those still playing
            // are numbered by their row.
            label.SetText(fmt::format("{}º  {}  (fora)", entry->place, NameOf(*entry))).SetColor(kOutColor);
        } else {
            label.SetText(fmt::format("{}º  {}  {}", row + 1, NameOf(*entry), Short(entry->stack)));
            // The colour is set again in each update because the same label may have been grey for
            // an eliminated player before.
            label.SetColor(me && me->userId == entry->userId ? kYellow : kWhite);
        }
    }
}

void TournamentPanels::AnnounceKnockOut(const BjTourDto& tour) {
    if (tour.lastOut.empty()) return;
    const BjOutDto& out = tour.lastOut.front();
    const std::string key = fmt::format("{}:{}", tour.round, out.username);
    // Stores the new key and compares the old one in a single step. The first state with a given
    // round and name passes; the next ones with the same pair return here.
    if (std::exchange(_outKey, key) == key) return;

    const char* how = out.reason == "ultimo" ? " foi eliminado (último colocado)" : " ficou sem fichas";
    _tourNotice.Show(fmt::format("{}{} · {}º lugar", NameOf(tour, out), how, out.place), kNoticeSeconds);
}

}  // namespace Devaze::Game
