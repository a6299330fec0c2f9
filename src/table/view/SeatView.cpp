/*
 * Assembles one seat from a chair, a badge, bubbles, a bet pile and hole cards, and passes each
 * new state on to them. LayoutSeat sets positions that depend on the number of seats and hole
 * cards, and has to be repeated when either changes; DrawSeat then fills in the player. The hero's
 * seat differs in where its cards hang and how they are laid out. Folding cards outlast the state
 * that started them, so DrawCards treats them apart.
 */
#include "table/view/SeatView.h"

#include "table/view/Props.h"

namespace Devaze::Game {
namespace {

constexpr Color kHeroChairTint{1, 0.9f, 0.62f};
constexpr Color kDimmedChairTint{0.72f, 0.74f, 0.82f};

/// An opponent's cards, standing behind the avatar.
struct Fan {
    Vec2 middle;
    float spacing;
    float width;

    // `fromMiddle` counts in cards: two cards stand at -0.5 and 0.5, which with a spacing of 0.42
    // puts them 0.21 to either side of the middle.
    CardView::Pose PoseAt(float fromMiddle) const {
        return {{middle.x + fromMiddle * spacing, middle.y, 0.01f}, width};
    }
};

// A spacing below the width makes neighbours overlap, as with all but the Omaha faces, which stand
// 0.02 apart.
constexpr Fan kHoldemBacks{{0, 0.52f}, 0.42f, 0.55f}, kHoldemFaces{{0, 0.86f}, 0.66f, 0.8f};
constexpr Fan kOmahaBacks{{0, 0.52f}, 0.3f, 0.42f}, kOmahaFaces{{0, 0.82f}, 0.52f, 0.5f};

}  // namespace

SeatView::SeatView(Object3D& table, int index, const TableTextures& textures)
    : _textures(textures),
      _index(index),
      _root(table.Add("Seat" + std::to_string(index))),
      _chair(Props::Quad(_root, "Chair", {textures.Chair, -22})),
      _face(Props::Billboard(_root, "Face", {0, 0.6f, 0})),
      _badge(_face, textures),
      _bubbles(_face, textures),
      _bet(_root, ChipPile::Kind::Bet, textures) {
    // Enough cards for the larger game are made up front, so `holeCount` must not exceed
    // kOmahaHoleCards. The hero's hang from the root because those under the face would turn with
    // it towards the camera.
    for (int card = 0; card < kOmahaHoleCards; ++card) {
        _cards.emplace_back(IsHero() ? _root : _face, "Card" + std::to_string(card), textures);
    }
    Hide();
}

void SeatView::LayoutSeat(int count, int holeCount) {
    const Stadium::Point rail = Stadium::SeatPoint(_index, count);
    _root.SetPosition(rail.Position);
    _root.Show();
    // The more seats, the smaller the faces: 1.18, then 0.9 and 0.8 of that.
    _face.SetScale(count < 6 ? 1.18f : count < 8 ? 1.062f : 0.944f);

    _chair.SetScale(count < 7 ? 2.5f : 2.25f);
    _chair.SetPosition(rail.Normal * 0.95f + Vec3(0, -0.03f, 0));
    // The first angle lays the quad flat, the second turns it along the outward normal: 90 degrees
    // for seat 0, whose normal is +x.
    _chair.SetRotation({90, std::atan2(rail.Normal.x, rail.Normal.z) * kRadToDeg, 0});

    if (IsHero()) {
        LayHeroCards(rail, holeCount);
    } else {
        ConfigureUprightCards(rail, holeCount);
    }

    const bool farCorner = std::abs(rail.Position.z) > 1.4f && rail.Normal.x < -0.3f;
    // BetPoint answers in table coordinates, but the pile hangs from the root. The root is moved
    // and not turned, so subtracting its position is enough.
    _bet.Place(Stadium::BetPoint(rail, IsHero()) - rail.Position, farCorner);
    _bubbles.Place(rail, IsHero());
}

void SeatView::LayHeroCards(const Stadium::Point& rail, int holeCount) {
    const bool omaha = holeCount == kOmahaHoleCards;
    for (int card = 0; card < holeCount; ++card) {
        const float fromMiddle = card - (holeCount - 1) / 2.f;
        // For the hero at x = 3.22 this puts two cards at x = 0.87, tilted 7 degrees either way.
        // Four cards form a slight arc, the outer ones at 2.275 from the rail and the inner ones
        // at 2.325.
        const float inwards = omaha ? 2.35f - 0.05f * std::abs(fromMiddle) : 2.35f;
        const float sideways = fromMiddle * (omaha ? 0.7f : 0.82f * 0.95f);
        const Vec3 at = -rail.Normal * inwards + rail.Tangent() * sideways + Vec3(0, 0.02f, 0);
        _cards[card].LayFlat({at, omaha ? 0.66f : 0.82f}, -fromMiddle * (omaha ? 4 : 14));
    }
}

void SeatView::ConfigureUprightCards(const Stadium::Point& rail, int holeCount) {
    const bool omaha = holeCount == kOmahaHoleCards;
    const Fan backs = omaha ? kOmahaBacks : kHoldemBacks;
    Fan faces = omaha ? kOmahaFaces : kHoldemFaces;

    // Straight across the table the top buttons would hide the faces, so there they show beside the avatar.
    if (std::abs(rail.Position.z) < 0.5f) {
        // Keeps the row's right edge at -0.6 for any number of cards: two are 0.66 + 0.8 = 1.46
        // wide, so their middle is at -1.33. The backs stay behind the avatar.
        faces.middle = {-0.6f - (faces.spacing * (holeCount - 1) + faces.width) / 2, 0.2f};
    }
    for (int card = 0; card < holeCount; ++card) {
        const float fromMiddle = card - (holeCount - 1) / 2.f;
        _cards[card].StandUpright(backs.PoseAt(fromMiddle), faces.PoseAt(fromMiddle), -fromMiddle * (omaha ? 6 : 18));
    }
}

void SeatView::DrawSeat(const TableState& state, const PlayerViewDto& player, bool animateFold) {
    const bool dimmed = player.folded || !player.connected || player.eliminated;
    _badge.Draw(state, player, dimmed);
    _bubbles.Draw(state, player);
    DrawChair(state.IsMe(player.userId), dimmed);
    DrawCards(player, state.HoleCount(), animateFold);
    // A finished hand shows no bet, even if the state still carries one.
    _bet.DrawPile(state.IsComplete() ? 0 : player.bet);
}

void SeatView::DrawChair(bool me, bool dimmed) {
    const TexturePtr& chosen = me ? _textures.ChairHero : dimmed ? _textures.Chair : _textures.ChairOccupied;
    // The hero and occupied textures may be missing, and then the plain chair stands in. For the
    // hero a tint marks the seat instead, and it takes precedence over dimming.
    _chair.SetTexture(chosen ? chosen : _textures.Chair);
    _chair.SetColor(me && !chosen ? kHeroChairTint : dimmed ? kDimmedChairTint : kWhite);
}

void SeatView::DrawCards(const PlayerViewDto& player, int holeCount, bool animateFold) {
    // Cards beyond the current count may still be showing from a game with more hole cards.
    for (int unused = holeCount; unused < Count(_cards); ++unused) _cards[unused].HideCard();

    for (int index = 0; index < holeCount; ++index) {
        CardView& card = _cards[index];
        // A folding card is left to finish, because further states with the same fold would
        // otherwise reach HideCard below and cut it short.
        if (card.IsFolding()) {
            if (!IsLive(player)) continue;
            card.StopFolding();  // a later state says the player holds the card after all
        }
        // Faces need the complete hand; with fewer cards known the backs are shown, which also
        // keeps the index in range.
        if (IsLive(player) && Count(player.hole) == holeCount) {
            card.ShowCardFace(player.hole[index]);
        } else if (IsLive(player)) {
            card.ShowCardBack();
        } else if (player.folded && animateFold && card.IsShown() && !card.IsFlying()) {
            card.Fold();
        } else {
            card.HideCard();
        }
    }
}

void SeatView::Clear() {
    Hide();
    _bubbles.Clear();
    _bet.DrawPile(0);
    for (CardView& card : _cards) card.HideCard();
}

void SeatView::Tick() {
    // Ages are measured by the clock, so a bubble grows older even while the seat is hidden.
    if (!IsShown()) return;
    _badge.Tick();
    _bubbles.Tick();
}

}  // namespace Devaze::Game
