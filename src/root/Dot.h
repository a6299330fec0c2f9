#pragma once

#include "ui/kit/IconArt.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The red dot that says something waits behind a button. Hidden at first.
inline Image& AddDot(const UiKit& app, Node& parent, Rect area) {
    Image& dot = Place(app.Img(parent, "Dot", app.CircleSprite(), {0.9f, 0.2f, 0.2f}), area);
    IconArt::Dot(dot);
    dot.Hide();
    return dot;
}

}  // namespace Devaze::Game
