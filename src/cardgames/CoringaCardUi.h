#pragma once

#include <optional>

#include "cardgames/art/CoringaArt.h"
#include "platform/widgets/Image.h"

namespace Devaze::Net {
struct CoringaCardDto;
}

namespace Devaze::Game {
class UiKit;
}

/// A Coringa card on a stage.
namespace Devaze::Game::CoringaCardUi {

/// A joker: it has no colour until it is played.
bool IsWild(const CoringaCardDto& card);

/// A card 1.45 times as high as wide, anchored at its parent's top-left corner with the pivot in its middle.
/// No card, or one without a kind, lies face down.
Image& Create(UiKit& app, Node& parent, const std::optional<CoringaCardDto>& card, float width);

/// `Shape(index)` in a square, `offset` from the parent's centre with y upwards.
Image& Glyph(UiKit& app, Node& parent, int index, Color color, Vec2 offset, float size);

}  // namespace Devaze::Game::CoringaCardUi
