/*
 * Builds a veil with a message and two buttons from a Look, and raises Confirmed only for the way
 * on.
 */
#include "table/hud/ConfirmBox.h"

namespace Devaze::Game {

using namespace TableWidgets;

ConfirmBox::ConfirmBox(const UiKit& kit, Node& parent, const Look& look)
    : _veil(MakeVeil(parent, look.name, kBlack.WithAlpha(0.75f), {})) {
    Image& box = Frac(kit.Img(_veil, "Box", {0.06f, 0.1f, 0.11f}, true), look.box);
    Frac(MakeText(box, "Message", look.messageSize), look.messageArea).SetMarkup().SetText(look.message);

    Frac(MakeButton(box, look.cancel, 40, look.cancelColor), {0.05f, 0.07f, 0.48f, look.buttonsTop}).OnClick([this] {
        Hide();
    });
    Frac(MakeButton(box, look.confirm, 40, {0.78f, 0.25f, 0.25f}), {0.52f, 0.07f, 0.95f, look.buttonsTop})
        .OnClick([this] {
            // Hiding comes first, so a listener that shows the box again is not undone.
            Hide();
            Confirmed.Raise();
        });
}

void ConfirmBox::Show() {
    // Widgets added to the parent after the veil would otherwise cover it.
    _veil->BringToFront();
    _veil->Show();
}

}  // namespace Devaze::Game
