/*
 * Animates chips that travel from one point to another. FlyChips gives each chip its ends, start
 * time and perhaps a sound, and Tick moves it until its time is up. Finished flyers go back to a
 * pool, which IdleFlyer searches before it adds a new one.
 */
#include "table/view/FlyingChips.h"

#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "table/view/ChipPile.h"
#include "table/view/Props.h"
#include "ui/catalog/ChipSet.h"

namespace Devaze::Game {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kStagger = 0.06f;
constexpr float kScatter = 0.12f;
/// More than any honest hand puts in the air.
constexpr int kMaxFlyers = 300;

}  // namespace

void FlyingChips::FlyChips(Vec3 from, Vec3 to, int64_t amount, float delay) {
    const int denomination = ChipSet::Index(amount);
    // The number is only a picture of the amount: a quotient of 1 still sends two chips, and 9
    // sends five.
    const int count = static_cast<int>(Clamp(amount / ChipSet::Values[denomination], 2, 5));
    for (int i = 0; i < count; ++i) {
        Flyer* flyer = IdleFlyer();
        // With the pool used up, the remaining chips are simply not shown.
        if (!flyer) return;

        const Vec3 scatter{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
        flyer->chip.SetTexture(_textures.Chips[denomination]);
        // The same offset at both ends keeps the paths parallel.
        flyer->from = from + scatter;
        flyer->to = to + scatter;
        flyer->start = Clock::Now() + delay + kStagger * i;
        // Marks the flyer as taken, or the next pass would get the same one again.
        flyer->active = true;
        flyer->sound = i > 0 ? std::nullopt : std::optional(count == 2 ? Sfx::Kind::Chip : Sfx::Kind::Bet);
    }
}

FlyingChips::Flyer* FlyingChips::IdleFlyer() {
    if (Flyer* idle = FindBy(_flyers, &Flyer::active, false)) return idle;
    if (Count(_flyers) >= kMaxFlyers) return nullptr;

    MeshObject& chip = Props::Quad(_table, "FlyingChip", {{}, 20, {}, Vec2(ChipPile::kChipSize), Props::kLyingFlat});
    chip.Hide();
    _flyers.push_back({chip});
    // The pointer holds only until the pool grows again, so it must be used before the next call.
    return &_flyers.back();
}

void FlyingChips::Clear() {
    for (Flyer& flyer : _flyers) {
        flyer.active = false;
        flyer.chip.Hide();
    }
}

void FlyingChips::Tick() {
    for (Flyer& flyer : _flyers) {
        if (!flyer.active) continue;
        const float progress = (Clock::Now() - flyer.start) / kFlightSeconds;
        // A negative progress means that the delay is still running: the flyer stays taken, but
        // its chip is hidden.
        flyer.active = progress < 1;
        flyer.chip.SetActive(flyer.active && progress >= 0);
        if (!flyer.chip.IsActive()) continue;

        if (const auto sound = std::exchange(flyer.sound, std::nullopt)) Sfx::Play(*sound, 0.55f, 1);
        // The path starts and ends 0.3 above its points and reaches 0.8 above the line between
        // them halfway.
        const Vec3 arc{0, 0.5f * std::sin(kPi * progress) + 0.3f, 0};
        flyer.chip.SetWorldPosition(Lerp(flyer.from, flyer.to, 1 - (1 - progress) * (1 - progress)) + arc);
    }
}

}  // namespace Devaze::Game
