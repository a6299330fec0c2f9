#pragma once

#include "platform/widgets/InputField.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game::ExtraInput {

/// How a field looks; the defaults are the house style.
struct Look {
    int textSize = 36;
    int hintSize = 30;
    Align align = Align::Left;
    Color background = kWhite.WithAlpha(0.12f);
    Color hintColor = kWhite.WithAlpha(0.3f);
    Insets padding = Insets::Sides(20);
};

/// A single-line field on a rounded background. It takes letters and digits until it is given another content.
InputField& Make(const UiKit& app, Node& parent, std::string_view hint, Rect area, int limit, const Look& look = {});

}  // namespace Devaze::Game::ExtraInput
