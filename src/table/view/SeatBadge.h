#pragma once

#include "platform/gfx/Drawable3D.h"
#include "table/TableState.h"
#include "table/view/TableTextures.h"

namespace Devaze::Game {

/// Who sits in a seat: the avatar in its frame and turn ring, the name and stack, the bounty and the dealer button.
class SeatBadge {
public:
    SeatBadge(Object3D& face, const TableTextures& textures);

    void Draw(const TableState& state, const PlayerViewDto& player, bool dimmed);
    void Tick();

private:
    enum class Pulse { None, Winner, LowOnTime };

    void BuildDealerButton();
    void DrawPortrait(const PlayerViewDto& player, bool me, float alpha);
    void DrawStack(const PlayerViewDto& player, bool dimmed);
    void DrawRing(const TableState& state, const PlayerViewDto& player);
    void DrawBounty(const TableState& state, const PlayerViewDto& player);

    const TableTextures& _textures;
    MeshObject& _ring;
    MeshObject& _avatar;
    MeshObject& _frame;
    MeshObject& _pill;
    TextMesh& _nameText;
    TextMesh& _stackText;
    MeshObject& _stackIcon;
    Object3D& _bounty;
    TextMesh& _bountyText;
    Object3D& _dealerButton;
    Pulse _pulse = Pulse::None;
};

}  // namespace Devaze::Game
