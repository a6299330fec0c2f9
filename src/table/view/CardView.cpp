/*
 * Draws one card and moves it through three motions: settled, flying and folding. Showing a hidden
 * card starts a flight, Tick advances whichever motion is on, and landing turns over a face that
 * was held back. The rest pose depends on whether the back or the face is showing, so a change of
 * side can also move and resize the card. LayFlat or StandUpright should set the poses before the
 * card is shown, and Tick has to run every frame.
 */
#include "table/view/CardView.h"

#include <utility>

#include "platform/core/Clock.h"
#include "table/DealerRig.h"
#include "table/TableStyle.h"
#include "table/view/Props.h"
#include "ui/Settings.h"
#include "ui/art/CardFaces.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr Vec2 kBodySize{0.7f, 0.98f};
// The layers lie almost in one plane, so the sorting order puts the glow behind the body and the
// index in front.
constexpr int kGlowOrder = -6, kBodyOrder = -5, kIndexOrder = -4;

/// In seconds at normal speed: a flight that nobody scheduled, and one of a deal.
constexpr float FlyDuration = 0.45f;
constexpr float kDealtFlight = 0.24f;
constexpr float kFoldSeconds = 0.4f;
constexpr Vec3 kMuck{0, 0.05f, 0};

}  // namespace

// BuildCorner adds its objects to _root, so _root has to be declared before _corners in the class.
CardView::CardView(Object3D& parent, std::string_view name, const TableTextures& textures)
    : _textures(textures),
      _root(parent.Add(name)),
      _glow(Props::Quad(_root, "Glow", {textures.Glow, kGlowOrder, {0, 0, 0.004f}, {0.7315f, 1.01136f}})),
      _body(Props::Quad(_root, "Body", {textures.CardBack, kBodyOrder, {}, kBodySize})),
      _corners{BuildCorner("", 1), BuildCorner("2", -1)} {
    _glow.SetColor(TableStyle::Gold);
    _glow.Hide();
    HideIndices();
    HideCard();
}

// The sign mirrors the place through the card's centre: the suit is at (-0.266, 0.215) for 1 and
// at (0.266, -0.215), turned by 180 degrees, for -1.
CardView::Corner CardView::BuildCorner(std::string_view suffix, float sign) {
    const Vec3 turn{0, 0, sign > 0 ? 0 : 180};
    TextMesh& rank =
        Props::Text(_root, "Corner" + std::string(suffix), {.order = kIndexOrder, .style = FontStyle::Bold});
    rank.SetRotation(turn);
    rank.SetText("10");  // the longest rank, so that turning over in mid-frame needs no memory
    const Vec3 suitAt{-0.266f * sign, 0.215f * sign, -0.01f};
    return {rank, Props::Quad(_root, "CornerSuit" + std::string(suffix), {{}, kIndexOrder, suitAt, Vec2(0.115f), turn}),
            sign};
}

void CardView::StyleIndex(const Corner& corner, CardCode card) {
    // The ten has two characters, so it is set smaller, squeezed to 0.72 of its width and moved
    // slightly outwards.
    const bool wide = card.rank == kTen;
    const Color ink = ProcTex::CardInk(card.suit);
    corner.rank.SetText(card.RankLabel());
    corner.rank.SetColor(ink);
    corner.rank.SetCharacterSize(wide ? 0.01935f : 0.0225f);
    corner.rank.SetScale({wide ? 0.72f : 1, 1, 1});
    corner.rank.SetPosition({(wide ? -0.27f : -0.266f) * corner.sign, 0.375f * corner.sign, -0.01f});
    corner.suit.SetTexture(_textures.Suits[card.suit]);
    corner.suit.SetColor(ink);
    corner.suit.Show();
}

void CardView::HideIndices() {
    for (const Corner& corner : _corners) {
        corner.rank.SetText("");
        corner.suit.Hide();
    }
}

void CardView::LayFlat(Pose pose, float yawOffset) {
    _upright = false;
    _backPose = _facePose = pose;
    _root.SetRotation(Props::kLyingFlat + Vec3(0, yawOffset, 0));
}

void CardView::StandUpright(Pose back, Pose face, float roll) {
    _upright = true;
    _backPose = back;
    _facePose = face;
    _root.SetRotation({0, 0, roll});
}

float CardView::RestScale() const {
    return RestPose().width / kBodySize.x;
}

// A face that is waiting for a flight to end is only replaced, never shown early. A visible or
// upright card shows its face at once, while a hidden flat card starts its flight with the back
// up.
void CardView::ShowCardFace(std::string_view code) {
    const std::optional<CardCode> card = CardCode::Parse(code);
    if (!card) {
        ShowCardBack();
    } else if (IsFlying() && _pendingFace) {
        _pendingFace = card;
    } else if (IsShown() || _upright) {
        ShowFace(*card);
    } else {
        ShowCardBack();
        // Has to follow ShowCardBack, which clears the pending face.
        _pendingFace = card;
    }
}

void CardView::ShowFace(CardCode card) {
    // With no width the card grows back as it settles, which reads as a flip.
    if (IsShown() && _isBack && !IsFlying()) _root.SetScale(_root.Scale() * Vec3(0, 1, 1));
    // Comes after the flip test, because Reveal makes a hidden card shown and flying.
    Reveal();
    _isBack = false;

    const std::string code = card.Text();
    _body.SetTexture(ProcTex::CardFace(code));
    if (ProcTex::IsArtFace(code)) {
        HideIndices();
    } else {
        for (const Corner& corner : _corners) StyleIndex(corner, card);
    }
}

void CardView::ShowCardBack() {
    Reveal();
    _isBack = true;
    _pendingFace.reset();
    _body.SetTexture(_textures.CardBack);
    HideIndices();
}

void CardView::HideCard() {
    _root.Hide();
    _isBack = true;
    _pendingFace.reset();
    _motion = Motion::Settled;
}

void CardView::Fold() {
    _motion = Motion::Folding;
    _foldStart = Clock::Now();
    _foldFrom = _root.WorldPosition();
}

void CardView::StopFolding() {
    if (IsFolding()) _motion = Motion::Settled;
}

// Zero scale keeps the card from flashing up at its old place. This default flight counts as
// unscheduled, so AwaitsDeal holds until Schedule replaces it.
void CardView::Reveal() {
    if (IsShown()) return;
    _root.Show();
    _root.SetScale(0);
    _motion = Motion::Flying;
    _flight = {DealerRig::Now(), FlyDuration / Settings::SpeedFactor(), kDeckPoint};
}

// Replaces the flight's data but not the motion, so it affects only a card that is already flying.
void CardView::Schedule(float delay, Vec3 from) {
    _flight = {DealerRig::Now() + delay, kDealtFlight / Settings::SpeedFactor(), from, true};
}

void CardView::LandPending() {
    // The motion must be settled before ShowFace, which narrows the card for the flip only when it
    // isn't flying.
    _motion = Motion::Settled;
    _root.SetPosition(RestPose().at);
    _root.SetScale(RestScale());
    if (const auto face = std::exchange(_pendingFace, std::nullopt)) ShowFace(*face);
}

void CardView::Land() {
    if (!IsFlying()) return;
    LandPending();
    // The turn in LandPending may have left the card with no width and changed its rest pose, so
    // the scale is set again to skip the flip.
    _root.SetScale(RestScale());
}

void CardView::Tick() {
    if (!IsShown()) return;
    if (IsFolding()) return TickFold();
    if (IsFlying()) TickFlight();
    // Tested again rather than with an else, so a card that lands in this frame moves to its
    // face's pose at once.
    if (!IsFlying()) Settle();
}

void CardView::TickFold() {
    const float progress = (Clock::Now() - _foldStart) / kFoldSeconds;
    if (progress >= 1) return HideCard();
    // Squaring makes the slide start slowly: halfway in time it is a quarter of the way, at 0.825
    // of the rest scale.
    const float eased = progress * progress;
    _root.SetWorldPosition(Lerp(_foldFrom, kMuck, eased));
    _root.SetScale(RestScale() * (1 - 0.7f * eased));
}

void CardView::TickFlight() {
    const float progress = (DealerRig::Now() - _flight.start) / _flight.duration;
    // Until its delay is over the card is active but has no size.
    if (progress < 0) return _root.SetScale(0);
    // Played before the landing test, so a flight that passes within one long frame is still
    // heard.
    if (!std::exchange(_flight.soundPlayed, true)) Sfx::Play(Sfx::Kind::Deal, 0.5f, 1);
    if (progress >= 1) return LandPending();

    // Fast at first and slow at the end: at progress 0.5 the card has covered 0.875 of the way.
    const float eased = 1 - std::pow(1 - progress, 3.f);
    const Vec3 arc{0, 0.6f * std::sin(kPi * progress), 0};
    _root.SetWorldPosition(Lerp(_flight.from, RestWorldPosition(), eased) + arc);
    _root.SetScale(RestScale() * (0.4f + 0.6f * eased));
}

void CardView::Settle() {
    _root.SetPosition(RestPose().at);
    // The step depends on the frame time, so the speed is the same at any frame rate. It also
    // widens a card that a flip has narrowed.
    _root.SetScale(Lerp(_root.Scale(), Vec3(RestScale()), 1 - std::exp(-14 * Clock::Delta())));
    if (_glow.IsActive()) _glow.SetColor({0.98f, 0.82f, 0.38f, 0.8f + 0.12f * std::sin(3 * Clock::Now())});
}

}  // namespace Devaze::Game
