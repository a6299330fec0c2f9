#pragma once

#include <span>

#include "platform/gfx/Camera.h"
#include "platform/widgets/Node.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

class DealerRig;

/// The dealer puppet at the poker table: it stands on the canvas, over the far rail. Without the puppet's art there
/// is nobody, and cards come from the middle of the table.
class TableDealer {
public:
    /// Adds the puppet's layer to the canvas.
    explicit TableDealer(Node& canvas);

    bool IsDealing() const { return _visible; }
    /// Stands where it hides these avatars least, or leaves when there are none.
    void PlaceDealer(const Camera& camera, std::span<const Vec3> avatars);
    /// Throws a card towards the target in `delay` seconds, and returns where on the table it leaves the hand.
    Vec3 Deal(const Camera& camera, Vec3 target, float delay, float cycle);
    void FinishAll();

private:
    void AddShoe();
    Vec2 ToLayer(const Camera& camera, Vec3 world) const;

    Ref<Node> _rigLayer;
    DealerRig* _rig = nullptr;
    bool _visible = false;
};

}  // namespace Devaze::Game
