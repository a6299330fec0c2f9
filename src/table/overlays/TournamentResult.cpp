/*
 * Shows a card with the player's place, the prize and the top of the standings when a tournament
 * is over for the player or for everyone. Update compares place and phase with what was last
 * scheduled and, on a change, sets the time in _resultShowAt. Tick opens the card once that time
 * has passed, so it has to be called regularly. Both go through ShowTournamentResult, which fills
 * the whole card from the state. The sound and the celebration each have a flag that only Reset
 * clears.
 */
#include "table/overlays/TournamentResult.h"

#include "platform/core/Clock.h"
#include "table/TableStyle.h"
#include "table/TableTexts.h"
#include "table/overlays/ResultCard.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace TableWidgets;
using TableStyle::Gold;
using TableTexts::Ordinal;

namespace {

/// At normal speed.
constexpr float ResultDelaySeconds = 2.6f;

}  // namespace

TournamentResult::TournamentResult(const UiKit& kit, Node& parent)
    : _tourResult(MakeVeil(parent, "TourResult", kBlack.WithAlpha(0.8f))) {
    Image& card = ResultCard::Build(kit, _tourResult, {0.22f, 0.03f, 0.78f, 0.97f});
    _resultTitle = FracText(card, "Title", 92, {0.04f, 0.84f, 0.96f, 0.97f});
    _resultSub = FracText(card, "Sub", 42, {0.04f, 0.76f, 0.96f, 0.84f});

    for (int index = 0; index < StandingRows; ++index) {
        const auto cell = [&](std::string name, float left, float right, Align align) -> Label& {
            // Rows are 0.08 high and 0.085 apart. The sixth, index 5, runs from 0.305 down to
            // 0.225, which leaves it clear of the buttons, whose top is at 0.17.
            const float top = 0.73f - 0.085f * index;
            return FracText(card, name + std::to_string(index), 40, {left, top - 0.08f, right, top}, kWhite, align);
        };
        _rows[index] = {cell("Place", 0.07f, 0.22f, Align::Left), cell("Name", 0.22f, 0.68f, Align::Left),
                        cell("Prize", 0.68f, 0.93f, Align::Right)};
    }

    _resultWatch = Frac(MakeButton(card, "Assistir", 42, kNeutralButton), {0.05f, 0.04f, 0.48f, 0.17f});
    // Hides the card but keeps _resultSeen, so an update with the same place and phase doesn't
    // bring it back. A new phase does.
    _resultWatch->OnClick([this] { _tourResult->Hide(); });
    MenuBtn = ResultCard::MenuButton(card);
}

void TournamentResult::Update(const TableState& state) {
    const TournamentViewDto* tournament = state.Tournament();
    if (!tournament || (tournament->myPlace <= 0 && tournament->phase != "finished")) {
        // No result now, after a rebuy or a state that was wrong: one shown or due is out of date.
        _tourResult->Hide();
        _resultShowAt.reset();
        _resultSeen.clear();
        return;
    }

    const std::string key = std::to_string(tournament->myPlace) + "|" + tournament->phase;
    // Updates that repeat the same key leave the running delay alone. Going from place 4 in one
    // phase to "4|finished" changes the key and schedules the card a second time.
    if (std::exchange(_resultSeen, key) != key) {
        _resultShowAt = Clock::Now() + ResultDelaySeconds / Settings::SpeedFactor();
    }
    // An open card is refilled on every update. This also drops a delay set just above, so a
    // change of phase shows at once when the card is already open.
    if (_tourResult->IsActive()) ShowTournamentResult(state, *tournament);
}

void TournamentResult::Tick(const TableState& state) {
    if (!_resultShowAt || Clock::Now() < *_resultShowAt) return;
    if (const TournamentViewDto* tournament = state.Tournament()) ShowTournamentResult(state, *tournament);
}

void TournamentResult::ShowTournamentResult(const TableState& state, const TournamentViewDto& tournament) {
    // Clearing the time makes Tick open the card once for each scheduling, not on every frame
    // after it.
    _resultShowAt.reset();
    _tourResult->Show();
    ShowOwnResult(tournament);
    ShowStandings(state, tournament);

    const bool finished = tournament.phase == "finished";
    _resultWatch->SetActive(!finished);
    // With the watch button hidden the menu button takes the middle, 0.2 to 0.8. Otherwise it sits
    // to the right of it.
    Frac(*MenuBtn, {finished ? 0.2f : 0.52f, 0.04f, finished ? 0.8f : 0.95f, 0.17f});

    // The exchange runs only when the first test holds, so a result without a win doesn't use up
    // the flag.
    if (tournament.myPlace == 1 && !std::exchange(_celebrated, true)) Celebrated.Raise();
    if (tournament.myPrize > 0 && !std::exchange(_resultSound, true)) Sfx::Play(Sfx::Kind::Win);
}

void TournamentResult::ShowOwnResult(const TournamentViewDto& tournament) {
    const int place = tournament.myPlace;
    _resultTitle->SetText(place == 1 ? "CAMPEÃO!" : place <= 0 ? "Fim do torneio" : Ordinal(place) + " lugar");
    _resultTitle->SetColor(place == 1 ? Gold : kWhite);

    if (tournament.myPrize > 0) {
        _resultSub->SetText("Prêmio: +" + PageStyle::Chips(tournament.myPrize) + " fichas").SetColor(kPrizeGreen);
    } else {
        _resultSub->SetText(place > 0 ? "Sem prêmio desta vez. Boa sorte na próxima!" : "")
            .SetColor(kWhite.WithAlpha(0.7f));
    }
}

void TournamentResult::ShowStandings(const TableState& state, const TournamentViewDto& tournament) {
    for (int index = 0; index < StandingRows; ++index) {
        const auto& [place, name, prize] = _rows[index];
        // A missing entry gives null, and its row is hidden with whatever text it had.
        const StandingDto* standing = ItemAt(tournament.standings, index);
        for (const Ref<Label>& cell : {place, name, prize}) cell->SetActive(standing != nullptr);
        if (!standing) continue;

        const bool me = state.IsMe(standing->userId);
        place->SetText(Ordinal(standing->place)).SetColor(me ? Gold : kWhite);
        name->SetText(state.NameOf(standing->userId, standing->username)).SetColor(me ? Gold : kWhite);
        prize->SetText(standing->prize > 0 ? "+" + PageStyle::Chips(standing->prize) : "")
            .SetColor(me ? Gold : kPrizeGreen);
    }
}

// Clears the two flags as well, which the early return in Update leaves set so that they don't
// fire twice in one stay.
void TournamentResult::Reset() {
    _tourResult->Hide();
    _resultShowAt.reset();
    _resultSeen.clear();
    _resultSound = _celebrated = false;
}

}  // namespace Devaze::Game
