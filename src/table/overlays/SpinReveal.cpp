/*
 * Plays the draw of a tournament's prize multiplier: flickering faces, then the drawn number with
 * the winner's prize, then nothing. Update starts it once for a table, and UpdateSpinReveal
 * derives each frame from the time since the start, so the pace does not depend on the tick rate.
 */
#include "table/overlays/SpinReveal.h"

#include "platform/core/Clock.h"
#include "table/TableStyle.h"
#include "table/hud/TableWidgets.h"
#include "ui/Formats.h"

namespace Devaze::Game {

using namespace TableWidgets;
using TableStyle::Gold;

namespace {

constexpr std::array<int, 6> SpinFaces{2, 3, 5, 10, 25, 100};
constexpr int kLargeMultiplier = 10;

constexpr float kFaceSeconds = 0.09f;
constexpr float kDrawnAt = 1.9f, kCelebrateUntil = 2, kHideAt = 4.8f;

}  // namespace

SpinReveal::SpinReveal(Node& parent) : _spinOverlay(MakeVeil(parent, "SpinReveal", kBlack.WithAlpha(0.82f))) {
    // MakeVeil stops taps, but this veil lets them through to the table.
    _spinOverlay->SetTakesTaps(false);
    FracText(_spinOverlay, "Title", 56, {0.04f, 0.74f, 0.96f, 0.88f}, Gold).SetText("PRÊMIO SORTEADO");
    _spinNumber = FracText(_spinOverlay, "Number", 260, {0.04f, 0.34f, 0.96f, 0.74f});
    _spinSub = FracText(_spinOverlay, "Sub", 52, {0.04f, 0.18f, 0.96f, 0.32f});
}

void SpinReveal::Update(const TableState& state) {
    const TournamentViewDto* tournament = state.Tournament();
    // Later states of the same table do not restart the draw.
    if (!tournament || tournament->multiplier <= 0 || _spinSeen == state.View.tableId) return;

    _spinSeen = state.View.tableId;
    _spinMult = tournament->multiplier;
    _spinStart = Clock::Now();
    _spinSub->SetText("O campeão leva " + PageStyle::Chips(tournament->prizeWinner) + " fichas");
    _spinOverlay->Show();
    // Draws the first frame at once, so a number from an earlier draw is not seen.
    UpdateSpinReveal();
}

void SpinReveal::UpdateSpinReveal() {
    if (!_spinOverlay->IsActive()) return;
    const float age = Clock::Now() - _spinStart;
    if (age >= kHideAt) return _spinOverlay->Hide();

    _spinSub->SetActive(age >= kDrawnAt);
    if (age < kDrawnAt) {
        // At 0.5 seconds the index is 5, which shows 100; at 0.6 it wraps to 0 and shows 2. The
        // faces do not depend on the drawn multiplier.
        const int face = SpinFaces[FloorToInt(age / kFaceSeconds) % SpinFaces.size()];
        _spinNumber->SetText(std::to_string(face) + "x").SetColor(kWhite.WithAlpha(0.75f)).SetFontSize(220);
        return;
    }

    const bool large = _spinMult >= kLargeMultiplier;
    _spinNumber->SetText(std::to_string(_spinMult) + "x")
        .SetColor(large ? Gold : kWhite)
        .SetFontSize(large ? 300 : 260);
    _spinSub->SetColor(large ? Gold : kPrizeGreen);
    // Raised on each tick between 1.9 and 2 seconds, so listeners must expect repeats.
    if (large && age < kCelebrateUntil) Celebrated.Raise();
}

void SpinReveal::Reset() {
    _spinOverlay->Hide();
    // Lets the same table play its draw again.
    _spinSeen.reset();
}

}  // namespace Devaze::Game
