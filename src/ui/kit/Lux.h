#pragma once

#include "platform/gfx/Font.h"
#include "platform/gfx/Texture.h"
#include "ui/kit/Palette.h"

namespace Devaze::Platform {
class Button;
}

/// The style kit: the recurring pieces of the interface, each made once. Panels and buttons come from "UiArt/" when
/// the app ships that art.
namespace Devaze::Game::Lux {

enum class Metal { Gold, Royal, Ruby, Slate };

/// The cells of the pass and the shop.
enum class Box { Premium, ReadyPremium, Free, ReadyFree, Claimed, Future, FutureGold, Pack, PackFeatured };

Sprite Panel(bool highlight = false);
Sprite PackCard(bool featured);
Sprite BoxSprite(Box kind);
Sprite Well();
Sprite Capsule();
/// The menu's header, with 32 more pixels below it for its gold line and shadow.
Sprite Header(int height);
Sprite Pill();

Sprite Button(Metal metal);
/// A colour near gold, royal or ruby gets that metal; nearly equal colours share a sprite.
Sprite ButtonOf(Color color);
/// The colour that reads well on a button of that colour.
Color LabelOn(Color color);
void Recolor(Platform::Button& button, Color color);

}  // namespace Devaze::Game::Lux

/// The fonts by role. One that is not shipped is replaced by the built-in font.
namespace Devaze::Game::LuxFonts {

/// Titles, headings and names.
const Font& Display();
const Font& Cond();
/// Numbers and button labels.
const Font& CondBold();
const Font& Body();
const Font& BodyBold();

}  // namespace Devaze::Game::LuxFonts
