#pragma once

#include <functional>

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The blackjack table as a plane seen in perspective on the 1920 × 1080 stage (y downwards). A point of the plane is
/// (x across from the middle, depth); the rim, the bet spots and the cards lie on concentric ellipses of that plane.
namespace Devaze::Game::BjTable25D {

/// The stage row of the horizon, and how far below it the depth is 1.
inline constexpr float Yh = -1400;
inline constexpr float K = 2170;
inline constexpr float kCenterX = 960;

/// The scale at which things standing on a stage row are drawn.
constexpr float Persp(float y) {
    return (y - Yh) / K;
}
constexpr float DepthAt(float y) {
    return K / (y - Yh);
}

/// The stage row and the depth of the ellipses' centre.
inline constexpr float FlatY = 214;
inline constexpr float ZFlat = DepthAt(FlatY);

/// Each ellipse: its semi-axis across, the stage row of its nearest point, and its semi-axis in depth.
inline constexpr float A = 1210, FeltBottomY = 905, B = ZFlat - DepthAt(FeltBottomY);
inline constexpr float SpotA = 1500, SpotCenterY = 752, SpotB = ZFlat - DepthAt(SpotCenterY);
inline constexpr float CardA = 1370, CardsCenterY = 553, CardB = ZFlat - DepthAt(CardsCenterY);

/// The stored switch, read once. While it is off the table is flat.
bool Enabled();
void SetEnabled(bool enabled);

/// `Persp`, or 1 on the flat table.
float Scale(float y);
Vec2 ToWorld(Vec2 stage);
Vec2 ToStage(Vec2 world);

/// The stage row where a column meets the near half of an ellipse; `FlatY` for a column beyond it.
float EllipseY(float x, float halfAcross, float halfDepth);
/// The size, relative to the rim, of the ellipse whose nearest point is on that stage row.
float EllipseScaleForY(float y);

/// The stage rows of the bet spots and of the players' cards at a column, and of the dealer's cards.
float SpotY(float x);
float CardsY(float x);
float DealerCardsY();

/// The stage point of the scaled rim at an angle in radians: 0 is the right end, π/2 the nearest point.
Vec2 ArcAt(float scale, float angle);

struct ArcPlace {
    Vec2 Point{};
    /// The direction of the curve from left to right; positive runs down the stage.
    float AngleDeg = 0;
};
/// `ArcAt`, with the angle at which a letter placed there follows the curve.
ArcPlace ArcPoint(float scale, float angle);

/// The backdrop of the blackjack screen: the casino picture "bj_mesa", or the painted table.
Sprite Felt();
/// The sprite of what `make` painted the first time that key was asked for.
Sprite CachedSprite(std::string_view key, const std::function<TexturePtr()>& make);

}  // namespace Devaze::Game::BjTable25D
