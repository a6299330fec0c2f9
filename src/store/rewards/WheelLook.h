#pragma once

#include "net/records/RewardRecords.h"
#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// How the lucky wheel is laid out, coloured, worded and moved. Angles are degrees, clockwise from the top.
namespace Devaze::Game::WheelLook {

/// On the stage.
inline constexpr float CenterX = 640, CenterY = 550, Radius = 360;
inline constexpr Vec2 kCenter{CenterX, CenterY};

inline constexpr int kMaxSegments = 12;
inline constexpr float SpinSeconds = 4.6f;

/// The one wheel that the shipped disc shows.
inline constexpr std::string_view ArtSignature =
    "c500:500,c1000:1000,c2000:2000,c5000:5000,c10000:10000,c50000:50000,xp50:50,xp150:150,t_prata:1";

/// The optional picture "WheelArt/" + name, or an empty sprite.
Sprite Art(std::string_view name);
/// A white spot of light.
Sprite Spotlight();

/// The unit step at that angle, y downwards.
Vec2 Direction(float degrees);

std::string Signature(const WheelDto& wheel);
bool IsJackpot(const WheelSegmentDto& segment);
/// The last segment never repeats the colour of the first, which it touches.
Color ColorOf(const WheelSegmentDto& segment, int index, int count);
std::string ShortLabel(const WheelSegmentDto& segment);
/// "500 fichas  12,5%".
std::string ChanceLine(const WheelSegmentDto& segment);
std::string PrizeText(const WheelPrizeDto& prize);

/// How much of its way a spin has gone at that share of its time: a short run-up, then a long slowing.
float Ease(float time);

}  // namespace Devaze::Game::WheelLook
