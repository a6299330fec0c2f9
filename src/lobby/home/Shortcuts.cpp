/*
 * Builds three cards, two leading to the shop and one to the wheel, and keeps for each only the
 * status line and the dot that change later. UpdateShortcuts rewrites them from two sources: bonus
 * and rescue from the rewards, the wheel from the lobby's state. A card whose data is not there
 * yet shows "...".
 */
#include "lobby/home/Shortcuts.h"

#include "lobby/LobbyPieces.h"
#include "lobby/News.h"
#include "platform/core/Clock.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

constexpr float kWidth = 320;

Sprite IconOrChip(const std::string& icon, int chip) {
    return IconArt::Or(icon, CasinoUi::ChipIcon(chip));
}

}  // namespace

Shortcuts::Shortcuts(LobbyRoot& app, Node& page) {
    const auto openShop = [&app] { app.GoTo(TabShop); };
    _bonus = BuildShortcut(app, page, 80, "BÔNUS DIÁRIO", IconOrChip("ic_bonus", 500), openShop);
    _wheel =
        BuildShortcut(app, page, 424, "ROLETA DA SORTE", IconOrChip("ic_roleta", 100), [&app] { app.OpenWheel(); });
    _rescue = BuildShortcut(app, page, 1176, "FICHAS GRÁTIS", IconOrChip("ic_fichas", 25), openShop);
}

Shortcuts::Shortcut Shortcuts::BuildShortcut(const UiKit& app, Node& page, float x, std::string_view title, Sprite icon,
                                             std::function<void()> action) {
    Button& card = Place(MakeTileButton(page, "Shortcut", Lux::Panel(), std::move(action)), {x, 944, kWidth, 104});
    card.SetTints({.highlighted{1.1f, 1.1f, 1.1f}});
    Place(app.Img(card, "Icon", std::move(icon)), {14, 20, 64, 64}).SetKeepAspect();
    // The text starts at 86 and is 220 wide, which leaves the same margin of 14 on the right as
    // the icon has on the left.
    Place(app.T(card, "Title", 20, Align::Left, Lux::Gold, FontStyle::Bold), {86, 16, kWidth - 100, 30}).SetText(title);
    return {Place(app.T(card, "Sub", 27, Align::Left, kWhite, FontStyle::Bold), {86, 46, kWidth - 100, 44}),
            AddDot(app, card, {kWidth - 38, 14, 22, 22})};
}

void Shortcuts::Shortcut::Show(std::string_view text, bool available) const {
    SetStatus(sub, text, available);
    dot->SetActive(available);
}

void Shortcuts::UpdateShortcuts(const LobbyState& lobby, const RewardsDto* rewards) const {
    // Without rewards the wheel waits too, even if the lobby already holds its data.
    if (!rewards) {
        for (const Shortcut* shortcut : {&_bonus, &_wheel, &_rescue}) shortcut->Show("...");
        return;
    }

    const DailyDto& daily = rewards->daily;
    _bonus.Show(daily.canClaim ? kAvailableNow : WaitText(daily.nextInMs), daily.canClaim);

    const RescueDto& rescue = rewards->rescue;
    // The wait counts only for a player who is eligible; others are told when the rescue applies.
    // Neither shows if it can be claimed now.
    const std::string rescueWait = rescue.eligible ? WaitText(rescue.nextInMs) : "Quando faltar ficha";
    _rescue.Show(rescue.canClaim ? kAvailableNow : rescueWait, rescue.canClaim);

    if (const WheelDto* wheel = lobby.WheelData.get(); !wheel) {
        _wheel.Show("...");
    } else if (wheel->available) {
        _wheel.Show("Gire grátis!", true);
    } else {
        // Whatever the reason says, the card shows kPlayAHand. With no reason, the time since the
        // wheel data was loaded goes along with nextInMs, which was current at that load.
        _wheel.Show(wheel->reason.empty() ? WaitText(wheel->nextInMs, Clock::Now() - lobby.WheelLoadedAt) : kPlayAHand);
    }
}

}  // namespace Devaze::Game
