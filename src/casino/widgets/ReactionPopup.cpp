/*
 * Builds a hidden panel with one button per known reaction, each passing its own id to the
 * caller's handler. The titled style is taller and starts its buttons lower, to make room for the
 * heading.
 */
#include "casino/widgets/ReactionPopup.h"

#include "table/Reactions.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {

ReactionPopup::ReactionPopup(UiKit& app, Node& stage, Style style,
                             const std::function<void(const std::string& id)>& onPick) {
    const bool titled = style == Style::Titled;
    Panel = Place(CasinoUi::FramePanel(app, stage, "ReactPopup"), {24, 188, titled ? 732 : 716, titled ? 230 : 184});
    if (titled) {
        Stretch(app.Img(Panel, "Back", Color{0.03f, 0.07f, 0.2f}));
        Place(app.T(Panel, "ReactTitle", 28, Align::Center, kYellow, FontStyle::Bold), {0, 8, 732, 34})
            .SetText("REAÇÕES");
    }

    for (const Reactions::Def& emote : Reactions::All()) {
        // The buttons so far give the place, four to a row: the sixth has index 5, so x is 188 and
        // y is 98, or 132 when titled.
        const int index = Count(Buttons);
        Button& button = CasinoUi::ActionButton(app, Panel, emote.label, 22);
        Place(button, {14 + index % 4 * 174, (titled ? 48 : 14) + index / 4 * 84, 164, 72});
        button.OnClick([onPick, id = emote.id] { onPick(id); }).Caption().SetColor(emote.color);
        Buttons.emplace_back(button);
    }
    Panel->Hide();
}

}  // namespace Devaze::Game
