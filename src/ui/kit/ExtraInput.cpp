/*
 * Assembles an input field from a rounded background and two labels stretched over it, one for the
 * typed text and one for the hint.
 */
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game::ExtraInput {

InputField& Make(const UiKit& app, Node& parent, std::string_view hint, Rect area, int limit, const Look& look) {
    InputField& field = Place(parent.Add<InputField>("InputField"), area);
    field.SetSprite(app.RoundSprite()).SetColor(look.background);

    // Both labels share padding and alignment, so typed text starts where the hint did.
    Label& text = Stretch(app.T(field, "Text", look.textSize, look.align, kWhite), look.padding);
    Label& placeholder = Stretch(app.T(field, "Placeholder", look.hintSize, look.align, look.hintColor), look.padding);
    return field.SetLabels(text, placeholder.SetText(hint))
        .SetContent(InputField::Content::Alphanumeric)
        .SetLimit(limit);
}

}  // namespace Devaze::Game::ExtraInput
