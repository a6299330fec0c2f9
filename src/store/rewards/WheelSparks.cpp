/*
 * Throws sparks when the wheel wins: a fountain from above the wheel and, a moment later, a ring
 * out of its centre. SeedSparks draws each spark's random values once per win. Show then works out
 * place, size and alpha from the time since the win alone, so nothing builds up between frames. A
 * negative time hides the seeded sparks.
 */
#include "store/rewards/WheelSparks.h"

#include "platform/core/Random.h"
#include "store/rewards/WheelLook.h"

namespace Devaze::Game {
namespace {

using namespace WheelLook;

constexpr int kFountainSparks = 24;
constexpr Vec2 kFountain{CenterX, 220};
constexpr float kRingRadius = 90;
constexpr float kGravity = 900;

// Shares of a spark's life.
constexpr float kGrownAt = 0.15f, kFadesFrom = 0.7f;

}  // namespace

WheelSparks::WheelSparks(const UiKit& app, Node& parent) {
    const Sprite art = Art("faisca");
    for (int i = 0; i < SparkCount; ++i) {
        _sparks[i].image =
            app.Img(parent, "Spark" + std::to_string(i), art ? art : Spotlight(), art ? kWhite : Color{1, 0.88f, 0.5f});
        _sparks[i].image->Hide();
    }
}

void WheelSparks::SeedSparks() {
    for (int i = 0; i < SparkCount; ++i) {
        Spark& spark = _sparks[i];
        if (i < kFountainSparks) {
            // Within 75 degrees of straight up, so each spark rises before it falls.
            const Vec2 direction = Direction(Random::Range(-75, 75));
            spark.start = kFountain;
            spark.velocity = direction * Random::Range(380, 820);
            spark.delay = Random::Range(0, 0.12f);
        } else {
            // Even spacing round the circle, loosened by up to 0.15 radians, about 8.6 degrees, to
            // either side.
            const float around = 360.f * (i - kFountainSparks) / (SparkCount - kFountainSparks);
            const Vec2 direction = Direction(around + Random::Range(-0.15f, 0.15f) * kRadToDeg);
            spark.start = kCenter + direction * kRingRadius;
            spark.velocity = direction * Random::Range(420, 640);
            spark.delay = 0.18f + Random::Range(0, 0.1f);
        }
        spark.life = Random::Range(0.9f, 1.6f);
        spark.size = Random::Range(26, 58);
        spark.spin = Random::Range(-360, 360);
    }
}

void WheelSparks::Show(float sinceWin) const {
    for (const Spark& spark : _sparks) {
        const float time = sinceWin - spark.delay;
        spark.image->SetActive(time >= 0 && time < spark.life);
        if (!spark.image->IsActive()) continue;

        const float age = time / spark.life;
        // Grows to full size in the first 15% of its life, then shrinks towards half.
        const float size = spark.size * (age < kGrownAt ? age / kGrownAt : 1 - age / 2);
        // y runs downwards, so gravity is added. A fountain spark sent straight up at 600 peaks
        // after 0.67 s, 200 units above its start.
        const Vec2 place = spark.start + spark.velocity * time + Vec2{0, kGravity * time * time / 2};
        PlaceCentered(*spark.image, place, {size, size}).SetAlpha(1 - InverseLerp(kFadesFrom, 1, age));
        spark.image->SetRotation(spark.spin * time);
    }
}

}  // namespace Devaze::Game
