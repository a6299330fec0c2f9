#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// Announces a delivered purchase under a short rain of chips, and closes by itself.
class PurchaseCelebration : public OverlayOf<StoreRoot> {
public:
    explicit PurchaseCelebration(StoreRoot& app);

    void Show(int chips, bool pass);
    void Tick() override;

private:
    /// Free for reuse while its image is hidden.
    struct FallingChip {
        Ref<Image> image;
        Vec2 velocity{};  ///< y up
        float spin = 0;   ///< degrees per second
    };

    void OnOpen() override {}
    FallingChip& Spawn();
    void DropChip();

    Ref<Node> _area;
    Ref<Label> _amount;
    Ref<Label> _sub;
    std::vector<FallingChip> _pool;

    // On the frame clock
    double _until = 0;
    double _spawnUntil = 0;
    double _nextSpawn = 0;
};

}  // namespace Devaze::Game
