#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game::ChatStyle {

/// The chat picks each font itself, whatever the label's name.
inline Label& AddText(Node& parent, std::string_view name, const Font& font, int size, Align align, Color color) {
    return parent.Add<Label>(name).SetFont(font).SetFontSize(size).SetAlign(align).SetColor(color);
}

}  // namespace Devaze::Game::ChatStyle
