#pragma once

#include "platform/widgets/Button.h"
#include "ui/Prelude.h"

/// The optional icons under "Icons/". Everything works without them.
namespace Devaze::Game::IconArt {

/// Empty when the app does not ship it.
Sprite Get(const std::string& name);
Sprite Or(const std::string& name, const Sprite& fallback);
Sprite Suit(int suit);

/// Turns a placed image into the notification badge, a quarter larger about its centre.
void Dot(Image& image);
/// Replaces a placed button's label by an arrow that points back (direction < 0) or on.
void ArrowButton(Button& button, int direction, float fraction);

}  // namespace Devaze::Game::IconArt
