/*
 * Lays out the top row of buttons and the popup of reactions, and reports the reaction picked. A
 * pick goes through SendReaction, which notes the time, closes the popup and raises Reacted. Tick
 * compares that time with the cooldown and disables the reaction buttons until it has passed.
 */
#include "table/hud/TopBar.h"

#include "platform/core/Clock.h"
#include "table/Reactions.h"
#include "table/hud/TableWidgets.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

constexpr double kReactionCooldown = 2.5;
constexpr int kReactionsPerRow = 4;

// The row has no automatic layout: each x follows from the widths before it. The first button ends
// at 24 + 170 = 194 and the next starts at 206, so a wider one means moving those to its right.
Button& TopButton(Node& parent, std::string_view label, float x, float width, int fontSize = 28) {
    return Place(MakeActionButton(parent, label, fontSize), {x, 20, width, 72});
}

}  // namespace

TopBar::TopBar(Node& parent)
    : LeaveBtn(TopButton(parent, "Sair", 24, 170, 32)),
      HelpBtn(TopButton(parent, "Dica", 206, 270)),
      ReactBtn(TopButton(parent, "Reações", 494, 230)),
      ChatBtn(TopButton(parent, "Chat", 736, 170)),
      RankBtn(TopButton(parent, "Mãos", 918, 150)),
      InviteBtn(TopButton(parent, "Convidar", 1080, 200)) {
    InviteBtn->Hide();
    BuildReactPopup(parent);
    ReactBtn->OnClick([this] { SetPopupOpen(!IsPopupOpen()); });
    ChatBtn->OnClick([this] { SetPopupOpen(false); });
}

void TopBar::BuildReactPopup(Node& parent) {
    _reactPopup = Place(MakePanel(parent, "ReactPopup"), {494, 100, 716, 184});
    _reactPopup->SetTakesTaps(true);
    _reactPopup->Hide();

    for (const Reactions::Def& emote : Reactions::All()) {
        // The count before the insertion is the new button's index. Index 5 gives column 1 and row
        // 1, hence x = 188 and y = 14. A third row would start at -70, below the popup.
        const int column = Count(_reactBtns) % kReactionsPerRow;
        const int row = Count(_reactBtns) / kReactionsPerRow;
        Button& button =
            Slot(MakeActionButton(_reactPopup, emote.label, 22), {14 + 174 * column, 98 - 84 * row, 164, 72});
        button.Caption().SetColor(emote.color);
        // The id is captured by value, because the loop's reference is gone when the tap comes.
        button.OnClick([this, id = emote.id] { SendReaction(id); });
        _reactBtns.emplace_back(button);
    }
}

void TopBar::SendReaction(const std::string& id) {
    _reactSentAt = Clock::Now();
    SetPopupOpen(false);
    Sfx::Play(Sfx::Kind::Click, 0.5f);
    // Raised last, so listeners find the popup closed and the cooldown started.
    Reacted.Raise(id);
}

void TopBar::RefreshHelpButton(bool helpOn) {
    HelpBtn->SetText(helpOn ? "Dica ligada" : "Dica desligada").SetColor(helpOn ? kWhite : Color{0.5f, 0.5f, 0.52f});
}

void TopBar::Tick() {
    // The send time starts at -10, so the buttons are usable from the start.
    for (const Ref<Button>& button : _reactBtns) button->SetEnabled(Clock::Now() - _reactSentAt >= kReactionCooldown);
}

}  // namespace Devaze::Game
