#pragma once

#include "ui/kit/CasinoUi.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

inline constexpr Color kHintColor{1, 0.8f, 0.5f};

/// A bold label with a shadow: nearly every text on a casino screen.
inline Label& ShadowText(UiKit& app, Node& parent, std::string_view name, int size, Align align = Align::Center,
                         Color color = kWhite) {
    return CasinoUi::WithShadow(app.T(parent, name, size, align, color, FontStyle::Bold));
}

}  // namespace Devaze::Game
