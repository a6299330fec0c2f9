#pragma once

#include "platform/widgets/Image.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The chips that leap over the whole screen when the player wins.
class CoinShower {
public:
    explicit CoinShower(Node& canvas);

    /// Throws thirty coins from a point of the screen, or as many as are not in the air already.
    void CoinBurst(Vec2 screenPoint);
    void Clear();
    void Tick();

private:
    /// Its image is active while it flies.
    struct BurstCoin {
        Ref<Image> image;
        Vec2 vel{};      ///< canvas units per second
        float spin = 0;  ///< degrees per second
        double start = 0;
        float life = 0;
    };

    void Throw(BurstCoin& coin, Vec2 from) const;

    Ref<Node> _burstLayer;
    std::array<Sprite, 4> _burstSprites;
    std::array<BurstCoin, 46> _burst;
};

}  // namespace Devaze::Game
