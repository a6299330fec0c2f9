/*
 * Holds the stateless rules of the wheel: its pictures, colours, texts, angles and the curve of a
 * spin. WheelFace draws and turns with them, WheelPanel takes its wording from them, and
 * WheelSparks shares the directions and the light spot. Sprites are kept in statics, so callers
 * share them.
 */
#include "store/rewards/WheelLook.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/art/ArtCache.h"
#include "ui/art/PokerRoom.h"

namespace Devaze::Game::WheelLook {
namespace {

constexpr std::array<Color, 4> Palette{
    {{0.15f, 0.32f, 0.8f}, {0.78f, 0.13f, 0.27f}, {0.08f, 0.6f, 0.4f}, {0.5f, 0.26f, 0.82f}}};
constexpr Color kJackpotGold{0.91f, 0.72f, 0.26f};
constexpr int kJackpotChips = 50'000;

}  // namespace

Sprite Art(std::string_view name) {
    static ArtCache<> pictures;
    const std::string path = "WheelArt/" + std::string(name);
    return pictures.Get(path, [&] { return ProcTex::Plain(Texture::Load(path)); });
}

Sprite Spotlight() {
    static const Sprite spot = ProcTex::Plain(ProcTex::Spotlight(128, kWhite, 1));
    return spot;
}

Vec2 Direction(float degrees) {
    // 0 degrees gives (0, -1), straight up, and 90 gives (1, 0), to the right.
    return {std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)};
}

std::string Signature(const WheelDto& wheel) {
    std::vector<std::string> parts;
    parts.reserve(wheel.segments.size());
    for (const WheelSegmentDto& segment : wheel.segments) {
        // Ids, amounts and their order count; a changed label or chance still matches the shipped
        // disc.
        parts.push_back(fmt::format("{}:{}", segment.id, segment.amount));
    }
    return Text::Join(parts, ",");
}

bool IsJackpot(const WheelSegmentDto& segment) {
    return segment.kind == "chips" && segment.amount >= kJackpotChips;
}

Color ColorOf(const WheelSegmentDto& segment, int index, int count) {
    if (IsJackpot(segment)) return kJackpotGold;
    const int slot = index % Count(Palette);
    // With 9 segments the last has index 8 and slot 0, the first one's colour, so it takes colour
    // 1. Its other neighbour, index 7, has colour 3.
    const bool repeatsFirst = slot == 0 && count >= 2 && index == count - 1;
    return Palette.at(repeatsFirst ? 1 : slot);
}

std::string ShortLabel(const WheelSegmentDto& segment) {
    if (segment.kind == "chips") return PageStyle::Compact(segment.amount);
    if (segment.kind == "xp") return fmt::format("{} XP", segment.amount);
    return segment.ticket == "prata" ? "Ingresso\nPrata" : "Ingresso\nBronze";
}

std::string ChanceLine(const WheelSegmentDto& segment) {
    return segment.label + "  " + ExtraFmt::Percent(Clamp01(segment.chance) * 100);
}

std::string PrizeText(const WheelPrizeDto& prize) {
    if (prize.kind == "chips") return "+" + PageStyle::Chips(prize.amount) + " fichas";
    if (prize.kind == "xp") return fmt::format("+{} XP", prize.amount);
    return "1 " + prize.label;
}

float Ease(float time) {
    constexpr float kRunUp = 0.1f, kPower = 2.6f;
    // The run-up ends at speed 1, and the slowing starts at (1 - kRunUp) / kPower * kPower / (1 -
    // kRunUp), also 1, so there is no jerk. Dividing by the sum of both ways makes the end exactly
    // 1. At half the time about 81% of the way is done.
    constexpr float kRunUpWay = kRunUp / 2, kSlowingWay = (1 - kRunUp) / kPower;  // the two meet at the same speed

    time = Clamp01(time);
    const float way = time < kRunUp
                          ? time * time / (2 * kRunUp)
                          : kRunUpWay + kSlowingWay * (1 - std::pow(1 - InverseLerp(kRunUp, 1, time), kPower));
    return way / (kRunUpWay + kSlowingWay);
}

}  // namespace Devaze::Game::WheelLook
