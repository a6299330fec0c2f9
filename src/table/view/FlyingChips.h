#pragma once

#include <optional>

#include "platform/gfx/Drawable3D.h"
#include "table/view/TableTextures.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

/// The chips in the air between the seats, their bets and the pot.
class FlyingChips {
public:
    FlyingChips(Object3D& table, const TableTextures& textures) : _table(table), _textures(textures) {}

    /// Sends two to five chips of the amount's denomination, one after another.
    void FlyChips(Vec3 from, Vec3 to, int64_t amount, float delay);
    void Clear();
    void Tick();

private:
    struct Flyer {
        MeshObject& chip;
        Vec3 from{};
        Vec3 to{};
        double start = 0;
        bool active = false;
        /// Played when the chip first shows.
        std::optional<Sfx::Kind> sound{};
    };

    /// Null when the pool is used up.
    Flyer* IdleFlyer();

    Object3D& _table;
    const TableTextures& _textures;
    std::vector<Flyer> _flyers;
};

}  // namespace Devaze::Game
