#pragma once

#include "platform/widgets/Button.h"
#include "ui/Prelude.h"

namespace Devaze::Game {
class UiKit;
}

/// What the blackjack, video-poker, Truco and Coringa screens share.
namespace Devaze::Game::CasinoUi {

/// The flat casino table on the stage: the lower half of an ellipse centred at (960, `TableTop`). The bet spots lie on
/// that ellipse scaled by `SpotScale`, whose lowest point is on `SpotLineY`.
inline constexpr float TableTop = 112, FeltRx = 1156, FeltRy = 846, SpotLineY = 800;
inline constexpr float SpotScale = (SpotLineY - TableTop) / FeltRy;

/// How far the row of bet spots at a column lies above its lowest point.
float Lift(float x);

/// While it is set, the casino screens' animations finish at once.
extern bool Instant;

/// "999", "1.5K", "2M": one decimal at most, cut rather than rounded.
std::string Short(int64_t amount);

// Pictures

/// The optional picture "CasinoArt/" + name, or an empty sprite.
Sprite Art(std::string_view name);
/// A navy panel in a gold frame, nine-sliced.
Sprite Frame();
Sprite ActionSprite();
/// The backdrop of the casino pages and of the flat blackjack table.
Sprite Felt();
/// The chip that stands for an amount: plain, and with its suit emblem.
Sprite ChipSprite(int64_t value);
Sprite ChipIcon(int64_t value);

// Widgets

Button& ActionButton(UiKit& app, Node& parent, std::string_view label, int fontSize);
Image& FramePanel(UiKit& app, Node& parent, std::string_view name);
Label& WithShadow(Label& text);

/// A framed amount with its chip.
struct Tag {
    Ref<Image> Root;
    Ref<Image> Chip;
    Ref<Label> Text;
};

Tag MakeTag(UiKit& app, Node& parent, std::string_view name);
/// How wide the tag of an amount is.
float TagWidth(int64_t amount);
/// Shows the amount centred on that stage point; hides the tag when there is nothing to show.
void SetTag(const Tag& tag, int64_t amount, float centerX, float centerY);

}  // namespace Devaze::Game::CasinoUi
