/*
 * Shows who sits in a seat with quads and texts that the constructor hangs under the seat's face
 * once; afterwards they are retextured, recoloured, moved or switched on and off. Draw sets them
 * from a table state and also decides which pulse the turn ring has. Tick then animates the ring
 * from that stored pulse and the clock, without needing the state again. The textures are held by
 * reference, so they must outlive the badge.
 */
#include "table/view/SeatBadge.h"

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "table/TableStyle.h"
#include "table/TableTexts.h"
#include "table/view/Props.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Blocklist.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/Lux.h"

namespace Devaze::Game {
namespace {

using Props::Quad;
using TableStyle::Gold;

constexpr float kRingSize = 1.2f;
constexpr float kStackY = -0.91f;
constexpr float kTextZ = -0.03f;
constexpr float kDimmedAlpha = 0.4f;

constexpr Color kPlainFrame{0.92f, 0.94f, 1};
constexpr Color kStackGold{1, 0.85f, 0.35f}, kAllInRed{1, 0.45f, 0.45f};
constexpr Color kTurnGreen{0.35f, 0.9f, 0.5f}, kHurryRed{1, 0.3f, 0.25f};

}  // namespace

SeatBadge::SeatBadge(Object3D& face, const TableTextures& textures)
    : _textures(textures),
      _ring(Quad(face, "Ring", {textures.Ring, 4, {0, 0.15f, 0.02f}})),
      _avatar(Quad(face, "Avatar", {{}, 5, {0, 0.15f, 0}, Vec2(0.96f)})),
      _frame(Quad(face, "Frame", {{}, 6, {0, 0.15f, -0.01f}})),
      _pill(Quad(face, "Pill", {textures.Pill, 5, {0, -0.77f, 0}, {1.75f, 0.7f}})),
      _nameText(Props::Text(face, "Name", {0.027f, 7, {0, -0.64f, kTextZ}, &LuxFonts::Cond()})),
      _stackText(Props::Text(face, "Stack", {0.032f, 7, {}, &LuxFonts::CondBold()})),
      _stackIcon(Quad(face, "StackIcon", {{}, 7, {}, Vec2(0.24f)})),
      _bounty(face.Add("Bounty")),
      _bountyText(
          Props::Text(_bounty, "BountyText", {0.027f, 7, {0, 0, kTextZ}, &LuxFonts::CondBold(), Lux::GoldLight})),
      _dealerButton(face.Add("DealerButton")) {
    // No reference to this pill is kept, since it is not changed again: it moves and hides with
    // its parent, _bounty.
    Quad(_bounty, "BountyPill", {textures.Pill, 5, {}, {1.45f, 0.42f}});
    BuildDealerButton();
}

void SeatBadge::BuildDealerButton() {
    _dealerButton.SetPosition({0.62f, 0.55f, 0});
    const TexturePtr& art = _textures.DealerButton;
    MeshObject& rim = Quad(_dealerButton, "Dealer", {art ? art : _textures.Ring, 5, {0, 0, -0.01f}, Vec2(0.36f)});
    // Finished art needs no more than the one quad. Without it the ring texture serves as a rim
    // around a disc and a letter. The disc is a child of the rim and takes its size from it, 0.82
    // × 0.36 ≈ 0.3, while the letter hangs from the button itself and is not shrunk.
    if (art) return;
    Quad(rim, "DealerDisc", {_textures.Disc, 5, {0, 0, 0.005f}, Vec2(0.82f)});
    Props::Text(_dealerButton, "DealerText", {0.03f, 7, {0, 0, -0.04f}, nullptr, kBlack, FontStyle::Bold}).SetText("D");
}

// Dimming reaches the portrait, name and stack; the ring, bounty and dealer button keep full
// strength. DrawStack gets the flag rather than the alpha because its text and its backings fade
// to different degrees.
void SeatBadge::Draw(const TableState& state, const PlayerViewDto& player, bool dimmed) {
    const float alpha = dimmed ? kDimmedAlpha : 1;
    DrawPortrait(player, state.IsMe(player.userId), alpha);
    _nameText.SetText(state.NameOf(player.userId, player.username));
    _nameText.SetAlpha(alpha);
    DrawStack(player, dimmed);
    DrawRing(state, player);
    DrawBounty(state, player);
    _dealerButton.SetActive(player.inHand && player.seat == state.View.dealerSeat);
}

void SeatBadge::DrawPortrait(const PlayerViewDto& player, bool me, float alpha) {
    _avatar.SetTexture(Avatars::Texture(Blocklist::AvatarSeed(player.avatar, player.userId), 128));
    _avatar.SetAlpha(alpha);

    const bool framed = !player.frame.empty();
    _frame.SetTexture(framed ? Collection::FrameTexture(player.frame) : _textures.Ring);
    // A frame of the player's own is drawn larger and in white, which leaves its colours alone.
    // The plain ring takes its colour from the tint, gold for the user's own seat.
    _frame.SetScale(framed ? 1.12f : 0.98f);
    _frame.SetColor((framed ? kWhite : me ? Gold : kPlainFrame).WithAlpha(alpha));
}

void SeatBadge::DrawStack(const PlayerViewDto& player, bool dimmed) {
    const std::string text = TableTexts::StackText(player);
    // With an empty stack, a final place or an all-in there is no chip icon, and the text moves
    // back to the middle.
    const bool showsChips = player.stack > 0 && player.place < 1 && !player.allIn;
    const float textX = showsChips ? 0.12f : 0;
    _stackText.SetText(text);
    _stackText.SetPosition({textX, kStackY, kTextZ});
    _stackText.SetColor((player.allIn ? kAllInRed : kStackGold).WithAlpha(dimmed ? kDimmedAlpha : 1));

    _stackIcon.SetActive(showsChips);
    _stackIcon.SetTexture(_textures.ChipGold);
    // The icon gives way to longer text by 0.085 a character: six characters put it at 0.12 - 0.16
    // - 0.51 = -0.55.
    _stackIcon.SetPosition({textX - 0.16f - 0.085f * Text::Length(text), kStackY, kTextZ});
    for (MeshObject* backing : {&_stackIcon, &_pill}) backing->SetAlpha(dimmed ? 0.6f : 1);
}

void SeatBadge::DrawRing(const TableState& state, const PlayerViewDto& player) {
    const bool winner = state.IsComplete() && state.HasPayout(player.userId);
    // Two empty ids would compare equal, so without the first test a player without an id would
    // light up while nobody is to act.
    const bool toAct = !player.userId.empty() && player.userId == state.View.toActUserId;
    const bool hurry = state.View.turnSecondsLeft <= kHurrySeconds;

    // Winning outranks the turn. At 0 seconds the ring stays red, as `hurry` still holds, but it
    // stops pulsing.
    _pulse = winner                                              ? Pulse::Winner
             : toAct && hurry && state.View.turnSecondsLeft >= 1 ? Pulse::LowOnTime
                                                                 : Pulse::None;
    _ring.SetActive(winner || toAct);
    _ring.SetColor(winner ? Gold : hurry ? kHurryRed : kTurnGreen);
    // Applies the new pulse at once; this also brings the ring back to its resting size when a
    // pulse has ended.
    Tick();
}

void SeatBadge::DrawBounty(const TableState& state, const PlayerViewDto& player) {
    const TournamentViewDto* tournament = state.Tournament();
    const bool hunted = tournament && tournament->bounty >= 1 && player.bounty >= 1;
    _bounty.SetActive(hunted && !player.eliminated && player.place < 1);
    if (!_bounty.IsActive()) return;
    _bounty.SetPosition({0, state.IsMe(player.userId) ? 0.98f : -1.17f, 0});
    _bountyText.SetText("BOUNTY " + PageStyle::Compact(player.bounty));
}

// The size is worked out afresh from the clock, so nothing accumulates. A winner's ring swings
// between 1.12 and 1.28 about once a second, a late player's between 1.13 and 1.27 about twice a
// second.
void SeatBadge::Tick() {
    float size = kRingSize;
    if (_pulse == Pulse::Winner) size += 0.08f * std::sin(6 * Clock::Now());
    if (_pulse == Pulse::LowOnTime) size += 0.07f * std::sin(14 * Clock::Now());
    _ring.SetScale(size);
}

}  // namespace Devaze::Game
