/*
 * Draws one place at the blackjack table from the pushed state. The constructor builds the nodes
 * once, and later calls refresh them. RefreshSpot works out the seat's bet and feeds it to the
 * circle, the chip stack and the amount tag, while UpdateHeader separately refreshes the player's
 * name and status. Both look the seat up by number and accept an empty one.
 */
#include "casino/blackjack/BlackjackSeat.h"

#include "casino/blackjack/BlackjackTexts.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

constexpr float SpotR = 63;
/// A circle lying on the felt is this much lower than wide.
constexpr float kFlatten = 0.84f;

}  // namespace

// The scale is computed from the centre, so _center must stay declared before _scale in the class.
BlackjackSeat::BlackjackSeat(UiKit& app, Node& stage, int number)
    : _app(app),
      _number(number),
      _center{Blackjack::SpotX(number), BjTable25D::SpotY(Blackjack::SpotX(number))},
      _scale(BjTable25D::Scale(_center.y)) {
    const std::string suffix = std::to_string(number);
    _circle = PlaceCentered(app.Img(stage, "Spot" + suffix, app.CircleSprite()), _center, {2 * SpotR, 2 * SpotR});
    _circle->SetScale({_scale, kFlatten * _scale});
    _ring = Stretch(app.Img(_circle, "Ring", app.RingSprite()));
    for (int level = 0; level < Count(_stack); ++level) {
        Image& chip = app.Img(_circle, "Stack" + std::to_string(level), kWhite);
        // Each chip sits 6 units above the one below: level 0 at the circle's centre, level 5 at
        // 30 units higher. As children of the circle, they also take its perspective scale and
        // flattening.
        _stack[level] = PlaceCentered(chip, {SpotR, SpotR - 6 * level}, {80, 80});
        chip.SetScale({1, 0.74f});
    }
    _tag = CasinoUi::MakeTag(app, stage, "Tag" + suffix);
    _header = SeatHeader(app, stage, "Seat" + suffix, _center + Vec2{-150, _scale * SpotR * kFlatten + 6});
    Bubbles = CasinoBubbles(app, _header.Root, {40, -66}, {-24, -100});
}

void BlackjackSeat::RefreshSpot(const BjTableDto& view, int composedBet) {
    const BjSeatDto* seat = Blackjack::FindSeat(view, _number);
    const bool done = view.phase == "done";
    // An empty seat or a finished round counts as a bet of 0, which gives an empty stack.
    const int64_t bet = seat && !done ? Blackjack::BetOf(view, *seat, composedBet) : 0;

    _circle->SetActive(!done);
    DrawSpot(seat != nullptr, seat && _number == view.mySeat);
    DrawStack(Blackjack::StackOf(bet, Blackjack::SmallestChip(view)));
    // The tag's left edge stays 10 units from the circle's right edge whatever its width, hence
    // the half width.
    CasinoUi::SetTag(_tag, bet, _center.x + _scale * SpotR + 10 + CasinoUi::TagWidth(bet) / 2, _center.y);
}

void BlackjackSeat::DrawSpot(bool occupied, bool mine) {
    const Sprite art = CasinoUi::Art(mine ? "bj_aposta_minha" : "bj_aposta");
    // The ring belongs to the fallback look, used when the spot's art is missing.
    _ring->SetActive(!art);
    if (art) {
        _circle->SetSprite(art).SetAlpha(occupied ? 1 : 0.55f);
    } else {
        _circle->SetSprite(_app.CircleSprite()).SetAlpha(occupied ? 0.08f : 0.04f);
        _ring->SetColor(mine ? kYellow.WithAlpha(0.95f) : kWhite.WithAlpha(occupied ? 0.45f : 0.14f));
    }
}

void BlackjackSeat::DrawStack(const std::vector<int64_t>& chips) {
    for (int level = 0; level < Count(_stack); ++level) {
        const int64_t* value = ItemAt(chips, level);
        _stack[level]->SetActive(value != nullptr);
        if (value) _stack[level]->SetSprite(CasinoUi::ChipSprite(*value));
    }
}

void BlackjackSeat::UpdateHeader(const BjTableDto& view) {
    const BjSeatDto* seat = Blackjack::FindSeat(view, _number);
    // The rest of the method dereferences the seat, so an empty place has to leave here.
    if (!seat) return _header.Hide();

    const bool mine = _number == view.mySeat;
    const Blackjack::ColoredText status = Blackjack::StatusOf(view, *seat);
    _header.Show(*seat, mine ? kYellow : kWhite.WithAlpha(0.55f));
    _header.Name->SetText(Blocklist::Name(seat->userId, seat->username)).SetColor(mine ? kYellow : kWhite);
    _header.Status->SetText(status.text).SetColor(status.color);
}

}  // namespace Devaze::Game
