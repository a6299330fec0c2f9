#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The sparks of a win on the lucky wheel: a fountain under the pointer and a ring from the hub.
class WheelSparks {
public:
    WheelSparks(const UiKit& app, Node& parent);

    /// Gives each spark a new flight.
    void SeedSparks();
    /// Where they are that long after the win. A negative time hides them all.
    void Show(float sinceWin) const;

private:
    static constexpr int SparkCount = 40;

    /// On the stage, y downwards.
    struct Spark {
        Ref<Image> image;
        Vec2 start{};
        Vec2 velocity{};
        float delay = 0;
        float life = 0;
        float size = 0;
        float spin = 0;  ///< degrees per second
    };

    std::array<Spark, SparkCount> _sparks;
};

}  // namespace Devaze::Game
