/*
 * Shows a watcher the bar with the seat and leave buttons, and shows watchers' reactions in a
 * balloon. UpdateSpectatorUi sets the bar from each state, while ShowSpectatorReaction starts the
 * balloon and TickSpectator animates and ends it. The balloon hangs on the parent and not on the
 * bar, so it also appears while the bar is hidden.
 */
#include "table/hud/WatchBar.h"

#include "net/records/MessageRecords.h"
#include "net/records/PokerRecords.h"
#include "platform/core/Clock.h"
#include "table/Reactions.h"
#include "table/TableStyle.h"
#include "table/hud/TableWidgets.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

constexpr float kBalloonSeconds = 3.2f;
constexpr float kBalloonPopSeconds = 0.28f;

}  // namespace

WatchBar::WatchBar(Node& parent) : _spectBar(Bar(MakePanel(parent, "SpectatorBar"))) {
    // The bar is split by fractions: the label up to 0.34, one button from 0.35 to 0.67 and the
    // other from 0.68 to 0.99.
    _spectLabel =
        Frac(FitText(_spectBar, "Label", 18, 40, TableStyle::Gold), {0.01f, 0, 0.34f, 1}, Insets::Sides(12, 6));
    _spectLabel->SetFont(LuxFonts::CondBold());
    SitBtn = BarButton(_spectBar, "SENTAR", Lux::Metal::Gold, 0.35f, 0.67f);
    LeaveBtn = BarButton(_spectBar, "SAIR", Lux::Metal::Ruby, 0.68f, 0.99f);

    Image& balloon = MakePanel(parent, "SpectatorBalloon");
    balloon.Pin(Anchor::Top, {-100, -108}, {700, 58});
    _specBalloon = {balloon, FitText(balloon, "Text", 16, 30, kWhite, Insets::Sides(14))};
    // Both panels are built visible, and this hides them.
    ResetSpectatorUi();
}

void WatchBar::UpdateSpectatorUi(const TableViewDto& view) {
    _spectBar->SetActive(view.spectating);
    // The audience is counted only from two up, as a count of one adds nothing for a lone watcher.
    _spectLabel->SetText(view.spectators < 2 ? "ASSISTINDO"
                                             : "ASSISTINDO\nPlateia: " + std::to_string(view.spectators));
}

void WatchBar::ShowSpectatorReaction(const ReactionDto& reaction) {
    const Reactions::Def emote = Reactions::Of(reaction.id);
    _specBalloon.Set((reaction.name.empty() ? "Alguém" : SafeText::Name(reaction.name)) + " (plateia): " + emote.label);
    _specBalloon.Text->SetColor(emote.color);
    // Starts at nothing, so the balloon is not seen at full size before the next tick scales it. A
    // new reaction replaces the one on show and restarts its time.
    _specBalloon.Panel->SetScale(0);
    _specBalloonStart = Clock::Now();
    Sfx::Play(Sfx::Kind::Pop, 0.4f);
}

void WatchBar::ResetSpectatorUi() {
    _spectBar->Hide();
    _specBalloon.Panel->Hide();
    // Keeps a disabled seat button from staying so past a reset.
    SitBtn->SetEnabled(true);
}

void WatchBar::TickSpectator() {
    Image& balloon = _specBalloon.Panel;
    if (!balloon.IsActive()) return;
    const float age = Clock::Now() - _specBalloonStart;
    balloon.SetActive(age < kBalloonSeconds);
    // Full size is reached after 0.28 of the 3.2 seconds.
    balloon.SetScale(TableStyle::EaseOutBack(age / kBalloonPopSeconds));
}

}  // namespace Devaze::Game
