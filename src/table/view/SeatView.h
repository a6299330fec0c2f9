#pragma once

#include <deque>

#include "table/view/CardView.h"
#include "table/view/ChipPile.h"
#include "table/view/SeatBadge.h"
#include "table/view/SeatBubbles.h"

namespace Devaze::Game {

/// One of the nine places on the rail: a chair, a face that looks at the camera, hole cards and a bet. Seat 0 is the
/// hero's, nearest the camera, and its cards lie on the felt; the others' stand behind the avatar.
class SeatView {
public:
    /// Hidden at first.
    SeatView(Object3D& table, int index, const TableTextures& textures);

    /// Shows it in its place among `count` seats.
    void LayoutSeat(int count, int holeCount);
    /// Without `animateFold`, the cards of a player who folded simply vanish.
    void DrawSeat(const TableState& state, const PlayerViewDto& player, bool animateFold);

    bool IsShown() const { return _root.IsActive(); }
    void Hide() { _root.Hide(); }
    /// Hides it, with all that its last player left.
    void Clear();
    void Tick();

    /// Where chips fly from and to.
    Vec3 AvatarWorld() const { return _root.WorldPosition() + Vec3(0, 0.3f, 0); }
    Vec3 BetWorld() const { return _bet.WorldPosition(); }

    std::deque<CardView>& Cards() { return _cards; }
    SeatBubbles& Bubbles() { return _bubbles; }

private:
    bool IsHero() const { return _index == 0; }
    void LayHeroCards(const Stadium::Point& rail, int holeCount);
    void ConfigureUprightCards(const Stadium::Point& rail, int holeCount);
    void DrawChair(bool me, bool dimmed);
    void DrawCards(const PlayerViewDto& player, int holeCount, bool animateFold);

    const TableTextures& _textures;
    int _index;
    Object3D& _root;
    MeshObject& _chair;
    Object3D& _face;
    SeatBadge _badge;
    SeatBubbles _bubbles;
    ChipPile _bet;
    std::deque<CardView> _cards;
};

}  // namespace Devaze::Game
