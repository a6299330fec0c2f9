/*
 * Shows a line with a sound when the player knocks someone out. ShowKnockouts compares sequence
 * numbers with the highest one seen so far, and Tick hides the line when its time is over.
 */
#include "table/overlays/KnockoutLine.h"

#include "platform/core/Clock.h"
#include "table/TableStyle.h"
#include "table/hud/TableWidgets.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace TableWidgets;

KnockoutLine::KnockoutLine(Node& parent)
    : _koText(Frac(MakeBoldText(parent, "Knockout", 44, TableStyle::Gold), {0, 1, 1, 1}, {300, -340, 300, 250})) {
    _koText->SetShadow(kBlack.WithAlpha(0.85f), {0, -3}).Hide();
}

void KnockoutLine::ShowKnockouts(const TableState& state) {
    const TournamentViewDto* tournament = state.Tournament();
    if (!tournament) return;

    int highest = _lastKnockoutSeq.value_or(0);
    for (const KnockoutDto& knockout : tournament->knockouts) {
        highest = std::max(highest, knockout.seq);
        // The first tournament state only sets the mark. With a mark of 4 and entries 3, 5 and 6,
        // the player's own among 5 and 6 are announced, the last one staying on the label.
        if (!_lastKnockoutSeq || knockout.seq <= *_lastKnockoutSeq || !state.IsMe(knockout.byUserId)) continue;

        _koText->SetText("Você eliminou " + SafeText::Name(knockout.victimName) + ": +" +
                         PageStyle::Chips(knockout.amount));
        _koText->Show();
        _koUntil = Clock::Now() + 3.5;
        Sfx::Play(Sfx::Kind::Coins);
    }
    // Stored after the loop, so the order of the entries cannot make it skip one.
    _lastKnockoutSeq = highest;
}

void KnockoutLine::Reset() {
    _koText->Hide();
    _lastKnockoutSeq.reset();
}

void KnockoutLine::Tick() {
    if (Clock::Now() > _koUntil) _koText->Hide();
}

}  // namespace Devaze::Game
