/*
 * Places a dealer puppet, drawn on the canvas, behind the far rail of the 3D table and lets cards
 * start from its hand. PlaceDealer picks the spot with the most room between the avatars and must
 * run before Deal, which depends on the visibility it sets. World points go through the camera to
 * the screen and from there into the puppet's layer.
 */
#include "table/view/TableDealer.h"

#include "platform/widgets/Image.h"
#include "table/DealerRig.h"
#include "table/view/CardView.h"
#include "table/view/Stadium.h"
#include "table/view/TableCamera.h"
#include "ui/art/DealerProps.h"
#include "ui/catalog/BjTable25D.h"

namespace Devaze::Game {
namespace {

/// Along the far side, the preferred first.
constexpr std::array<float, 13> kCandidates{0, -1, 1, -1.5f, 1.5f, -2, 2, -2.4f, 2.4f, -2.7f, 2.7f, -2.9f, 2.9f};

/// In canvas units: the puppet's square, and how far above the rail its head and its top are.
constexpr float kSize = 165;
constexpr float kHeadHeight = 89.912109375f;
constexpr float kTopHeight = 134.697265625f;

Vec3 FarRailAt(float z) {
    constexpr float kRadius = 3.1f;
    // Beyond the straight side the rail curves in: up to z = 2.5 x is -3.15, at z = 2.9 it is
    // about -3.12.
    const float intoEnd = std::max(0.f, std::abs(z) - Stadium::kHalfLength);
    return {-(std::sqrt(kRadius * kRadius - intoEnd * intoEnd) + 0.05f), 0.05f, z};
}

}  // namespace

TableDealer::TableDealer(Node& canvas) {
    if (!DealerRig::Available()) return;
    _rigLayer = canvas.Add("Crupier");
    _rigLayer->SetPivot(Anchor::BottomLeft);
    _rigLayer->Span({0, 0}, {1, 1});
    _rig = &_rigLayer->Attach<DealerRig>();
    // The callback reads _rig, so that is set first. It also captures `this`, so the dealer must
    // stay at its address until the build has called back.
    _rig->Build(*_rigLayer, [this] { AddShoe(); });
    _rig->SetVisible(false);
}

void TableDealer::AddShoe() {
    Image& shoe = _rig->BodyRoot().Add<Image>("Sapato");
    shoe.SetSprite(BjTable25D::CachedSprite("shoe", [] { return ProcTex::BlackjackShoe(460, 240); }));
    shoe.Pin(Anchor::TopLeft, {548, -300}, {112, 84});
}

Vec2 TableDealer::ToLayer(const Camera& camera, Vec3 world) const {
    return _rigLayer->FromScreen(camera.ToScreen(world));
}

void TableDealer::PlaceDealer(const Camera& camera, std::span<const Vec3> avatars) {
    if (!_rig) return;
    _visible = !avatars.empty();
    _rig->SetVisible(_visible);
    if (!_visible) return;

    Vec2 best{};
    float bestScore = -1;
    for (const float z : kCandidates) {
        const Vec2 foot = ToLayer(camera, FarRailAt(z));
        float room = 1e6f;
        for (const Vec3 avatar : avatars) {
            room = std::min(room, glm::distance(foot + Vec2(0, kHeadHeight), ToLayer(camera, avatar)));
        }
        // The score is the distance from the head to the nearest avatar, with a bonus for the
        // middle and a smaller one for the left. The middle with 50 units of room scores 110 and
        // loses to a place on the left with 99, which scores 111.
        const float score = room + (z == 0 ? 60 : z < 0 ? 12 : 0);
        // On a tie the earlier candidate stays, so the order of kCandidates counts.
        if (score > bestScore) {
            bestScore = score;
            best = foot;
        }
    }
    _rig->Place(Anchor::BottomLeft, best + Vec2(-kSize / 2, kTopHeight), kSize);
}

Vec3 TableDealer::Deal(const Camera& camera, Vec3 target, float delay, float cycle) {
    // Without a visible dealer the cards come from the deck.
    if (!_visible) return CardView::kDeckPoint;
    const Vec2 aim = camera.ToScreen(target);
    _rig->DealToWorld(aim, delay, cycle);
    // The release point is on the screen, so it is taken back to a world point just above the
    // table, where the card's flight can start.
    return TableCamera::TableUnder(camera, _rig->ReleaseWorld(aim), CardView::kDeckPoint);
}

void TableDealer::FinishAll() {
    if (_rig) _rig->FinishAll();
}

}  // namespace Devaze::Game
