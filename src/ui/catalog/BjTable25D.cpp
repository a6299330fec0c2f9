/*
 * Lays the blackjack table out in perspective by converting between stage points and points of a
 * plane, where depth is the inverse of the drawing scale. Rows for spots and cards come from
 * solving an ellipse in that plane and projecting the result back. One stored switch chooses
 * between this layout and fixed flat rows, and the scale and row functions ask it on each call.
 */
#include "ui/catalog/BjTable25D.h"

#include <optional>

#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "ui/art/ArtCache.h"
#include "ui/art/CasinoFelts.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game::BjTable25D {
namespace {

constexpr std::string_view kSwitchKey = "bj25d";
constexpr float kFlatCardsY = 575;

std::optional<bool> switchedOn;
const ProcessState forgetOnRestart([] { switchedOn.reset(); });

}  // namespace

bool Enabled() {
    // Preferences are read on the first call only; the process-state reset empties the cached
    // value, so the next call reads them again.
    if (!switchedOn) switchedOn = Prefs().GetInt(kSwitchKey, 1) != 0;
    return *switchedOn;
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
    Prefs().SetInt(kSwitchKey, enabled ? 1 : 0);
}

float Scale(float y) {
    return Enabled() ? Persp(y) : 1;
}

Vec2 ToWorld(Vec2 stage) {
    return Vec2{stage.x - kCenterX, 1} / Persp(stage.y);
}

Vec2 ToStage(Vec2 world) {
    return {world.x / world.y + kCenterX, K / world.y + Yh};
}

float EllipseY(float x, float halfAcross, float halfDepth) {
    float nearest = ZFlat - halfDepth;
    float farthest = ZFlat;
    // Bisects the depth between the ellipse's nearest point and its centre line, since the
    // projected curve is awkward to solve directly. A column too wide for the ellipse is outside
    // at each step, so the search ends at ZFlat, which is row FlatY. With the spot ellipse, x =
    // 960 gives row 752.
    for (int step = 0; step < 28; ++step) {
        const float depth = (nearest + farthest) / 2;
        const float across = (x - kCenterX) * depth / halfAcross;
        const float forward = (ZFlat - depth) / halfDepth;
        const bool outside = across * across + forward * forward > 1;
        (outside ? nearest : farthest) = depth;
    }
    return ToStage({0, (nearest + farthest) / 2}).y;
}

float EllipseScaleForY(float y) {
    // Row 905 gives 1, the rim itself, and row 214 gives 0, the centre.
    return (ZFlat - DepthAt(y)) / B;
}

float SpotY(float x) {
    return Enabled() ? EllipseY(x, SpotA, SpotB) : CasinoUi::SpotLineY - CasinoUi::Lift(x);
}

float CardsY(float x) {
    return Enabled() ? EllipseY(x, CardA, CardB) : kFlatCardsY - CasinoUi::Lift(x);
}

float DealerCardsY() {
    return Enabled() ? 296 : 262;
}

Vec2 ArcAt(float scale, float angle) {
    return ToStage({scale * A * std::cos(angle), ZFlat - std::sin(angle) * B * scale});
}

ArcPlace ArcPoint(float scale, float angle) {
    const Vec2 point = ArcAt(scale, angle);
    // The angle falls from left to right, so a slightly smaller angle gives the next point along
    // the reading direction.
    const Vec2 onwards = ArcAt(scale, angle - 0.002f) - point;
    return {point, std::atan2(onwards.y, onwards.x) * kRadToDeg};
}

Sprite Felt() {
    if (Sprite art = CasinoUi::Art("bj_mesa")) return art;
    return CachedSprite("perspective felt", [] { return ProcTex::BlackjackFelt25D(1024, 576); });
}

Sprite CachedSprite(std::string_view key, const std::function<TexturePtr()>& make) {
    // All callers share this cache, so two different pictures need different keys; otherwise the
    // second caller gets the first one's sprite.
    static ArtCache<> sprites;
    return sprites.Get(std::string(key), [&] { return ProcTex::Plain(make()); });
}

}  // namespace Devaze::Game::BjTable25D
