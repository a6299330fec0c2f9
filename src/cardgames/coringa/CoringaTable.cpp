/*
 * Draws the cards by destroying the last drawing and building a new one from the view. What makes
 * it look continuous is _previous, the record of the last top card, colour, counts and hand: the
 * drawing methods compare the new view with it and launch flights for what changed. Rebuild
 * replaces that record at the end, so the comparisons must come before. Launch also keeps the time
 * when the last flight lands, and Bob leaves the playable cards alone until then. Taps go out as
 * events, and the screen decides what they mean.
 */
#include "cardgames/coringa/CoringaTable.h"

#include "cardgames/CoringaCardUi.h"
#include "cardgames/coringa/CoringaFx.h"
#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/coringa/CoringaTexts.h"
#include "casino/widgets/CasinoText.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

using namespace CoringaTexts;

// The centre of the card, with y growing downwards; PlaceCard flips it for the node.
constexpr Vec2 PilePos{905, 513};
/// Where each slot's row of backs begins. The player has none.
constexpr std::array<Vec2, CoringaScreen::kSlots> BackPos{{{0, 0}, {60, 510}, {1130, 100}, {1590, 510}}};
constexpr float kHandX = 880, kHandY = 945, kLiftedY = 905, kHandSpan = 1040;

// Longer hands show eight backs; the seat's badge gives the real count.
constexpr int kMaxBacks = 8;
/// A whole deck: only a broken view holds more.
constexpr int kMaxHand = 108;

/// The card that is dealt in that place of the order around the table.
CardFlight DealFlight(int order) {
    return {
        .from = PilePos, .delay = 0.12f + 0.07f * order, .duration = 0.42f, .scale = 0.9f, .sound = true, .arc = 60};
}

/// One of the cards that a seat draws at once.
CardFlight DrawFlight(int order) {
    return {.from = PilePos, .delay = 0.1f * order, .duration = 0.45f, .scale = 0.9f, .sound = true, .arc = 50};
}

CardFlight FirstTopFlight(int seats) {
    // The 0.56 per seat equals eight rounds at 0.07 a card, as many as a row of backs can hold.
    // With four seats the last possible back, order 31, leaves at 2.29 seconds and this card at
    // 2.46.
    return {.from = PilePos, .delay = 0.22f + 0.56f * seats, .duration = 0.4f, .scale = 0.9f, .sound = true, .arc = 30};
}

int BacksShown(const std::vector<int>& counts, int seat) {
    // A seat with no entry in the counts shows no backs.
    const int* count = ItemAt(counts, seat);
    return count ? Clamp(*count, 0, kMaxBacks) : 0;
}

void OnTap(Node& card, std::function<void()> action) {
    // An invisible button over the whole card catches the tap.
    Stretch(card.Add<Button>("Tap")).OnClick(std::move(action)).SetAlpha(0);
}

}  // namespace

CoringaTable::CoringaTable(UiKit& app, Node& stage, Routines& animations) : _app(app), _animations(animations) {
    using CoringaFx::AboutMiddle;
    // The marks outlive a rebuild and can be popped, while the cards under Dyn are replaced each
    // time, hence two layers.
    _marks = Stretch(stage.Add("Marks"));
    _colorRing = AboutMiddle(Place(app.Img(_marks, "ColorRing", app.RingSprite()), {795, 348, 330, 330}));
    _colorText = AboutMiddle(Place(ShadowText(app, _marks, "ColorText", 30), {740, 300, 440, 40}));
    _pileText = Place(ShadowText(app, _marks, "PileText", 24), {720, 684, 480, 32}).SetAlpha(0.85f);
    _dyn = Stretch(stage.Add("Dyn"));
}

void CoringaTable::Clear() {
    _dyn->DestroyChildren();
    _marks->Hide();
    // A pop may have been stopped partway, so the scales are put back by hand.
    _colorRing->SetScale(1);
    _colorText->SetScale(1);
    // With no previous drawing, the next animated rebuild deals the cards afresh.
    _previous.reset();
    _underTop.reset();
    _playFrom.reset();
    _bobbers.clear();
    _animLogN = -1;
    _animEnd = 0;
}

void CoringaTable::Rebuild(const CoringaViewDto& view, bool animated) {
    const CoringaGameDto& game = view.game;
    if (!game.HasGame()) return Clear();
    _dyn->DestroyChildren();
    _bobbers.clear();

    // Without animation the cards just appear. Otherwise the first drawing is dealt, and later
    // ones move what differs from the previous.
    const Motion motion = !animated ? Motion::None : _previous ? Motion::Changes : Motion::Deal;
    // Kept within the palette, since the colour is used as an index into it.
    const int color = Clamp(game.color, 0, Count(CoringaCardUi::Main) - 1);
    ShowColor(color, game);
    DrawPile(view.canDraw);
    DrawDiscards(view, motion);
    for (int seat = 0; seat < CoringaScreen::TableSize(view); ++seat) DrawBacks(view, seat, motion);
    std::vector<HandCard> hand = DrawHand(view, motion);
    if (motion == Motion::Changes) PlayEffects(view, color);

    _animLogN = game.log.n;
    // Comes after the drawing and the effects, which still read the old record.
    _previous = Drawn{game.top, color, game.counts, std::move(hand)};
}

void CoringaTable::ShowColor(int color, const CoringaGameDto& game) const {
    using namespace CoringaCardUi;
    _marks->Show();
    _colorRing->SetColor(Main[color].WithAlpha(0.9f));
    _colorText->SetText("COR: " + Text::Upper(ColorNames[color])).SetColor(Main[color]);
    _pileText->SetText("MONTE · " + std::to_string(game.drawLeft) +
                       (game.dir < 0 ? "   ·   sentido anti-horário" : "   ·   sentido horário"));
}

void CoringaTable::DrawPile(bool canDraw) {
    PlaceCard({}, 112, PilePos + Vec2{6, 6});
    // The upper of two backs set 6 apart, which look like a stack. It takes taps just while the
    // view allows a draw.
    Image& first = PlaceCard({}, 112, PilePos);
    if (canDraw) OnTap(first, [this] { PileTapped.Raise(); });
}

void CoringaTable::DrawDiscards(const CoringaViewDto& view, Motion motion) {
    const CoringaGameDto& game = view.game;
    // The move number stops a redraw of the same move, such as after the last-card button is
    // pressed, from flying the card again.
    const bool newPlay = motion == Motion::Changes && game.log.what == "play" && game.log.n != _animLogN;
    // A changed key is not enough: a play of a card equal to the top one leaves the key as it was,
    // yet the old top still goes underneath.
    if (_previous && (newPlay || KeyOf(game.top) != KeyOf(_previous->top))) _underTop = _previous->top;
    if (_underTop) PlaceCard(_underTop, 128, {1022, 519}, -9);

    Image& top = PlaceCard(game.top, 128, {1030, 513}, 7);
    if (motion == Motion::Deal) Launch(top, FirstTopFlight(CoringaScreen::TableSize(view)));
    if (newPlay) Launch(top, PlayFlight(view));
}

CardFlight CoringaTable::PlayFlight(const CoringaViewDto& view) {
    // Taken and cleared in one step, so a noted place serves one flight at most. Without one, the
    // card leaves from the middle of the hand.
    const Vec2 tapped = std::exchange(_playFrom, {}).value_or(Vec2{kHandX, kLiftedY});
    const int seat = view.game.log.seat;
    const bool own = seat == view.mySeat;
    return {.from = own ? tapped : BackPos[CoringaScreen::SlotOf(view, seat)] + Vec2{70, 40},
            .rotation = own ? 7.f : -33.f,
            .duration = 0.4f,
            .scale = 1.15f,
            .sound = !own};  // the player's own play sounded when it was sent
}

void CoringaTable::DrawBacks(const CoringaViewDto& view, int seat, Motion motion) {
    const int slot = CoringaScreen::SlotOf(view, seat);
    if (slot == CoringaScreen::Bottom) return;

    const int before = _previous ? BacksShown(_previous->counts, seat) : 0;
    // Backs past the earlier number fly in. Going from 3 cards to 5 launches backs 3 and 4 with
    // orders 0 and 1; going from 10 to 12 launches none, as both show eight.
    for (int i = 0; i < BacksShown(view.game.counts, seat); ++i) {
        Image& back = PlaceCard({}, 56, BackPos[slot] + Vec2{28 + 26 * i, 40.6f});
        if (motion == Motion::Deal) {
            // Cards go round the table one at a time. With four seats, back 2 of the seat at place
            // 1 has order 2 * 4 + 1 = 9 and leaves at 0.75 seconds.
            Launch(back, DealFlight(i * CoringaScreen::TableSize(view) + CoringaScreen::Rel(view, seat)));
        } else if (motion == Motion::Changes && i >= before) {
            Launch(back, DrawFlight(i - before));
        }
    }
}

std::vector<CoringaTable::HandCard> CoringaTable::DrawHand(const CoringaViewDto& view, Motion motion) {
    const int count = std::min(Count(view.game.myHand), kMaxHand);
    const float width = count > 14 ? 120 : 150;
    // Cards overlap more as the hand grows, so that the row fits kHandSpan. Seven cards of 150
    // stand 117 apart; twenty of 120 stand (1040 - 120) / 19, about 48, apart. Fewer than two
    // cards would make the divisor zero or negative.
    const float step = count < 2 ? 0 : std::min(0.78f * width, (kHandSpan - width) / (count - 1));

    std::vector<bool> playable(count);  // in one pass, since the server may list an index any number of times
    for (const int index : view.playable) {
        if (index >= 0 && index < count) playable[index] = true;
    }

    std::vector<HandCard> hand;
    // A copy to cross off from, so that each old card accounts for one new card. If the hand held
    // two equal cards and now holds three, the third finds no match and comes from the pile.
    std::vector<HandCard> unmatched = _previous ? _previous->hand : std::vector<HandCard>{};
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        const bool lifted = IsMyTurn(view) && playable[i];
        // Offsets count from the middle of the row: two cards stand at 880 - 58.5 and 880 + 58.5.
        const Vec2 place{kHandX + step * (i - (count - 1) / 2.f), lifted ? kLiftedY : kHandY};
        hand.push_back({KeyOf(view.game.myHand[i]), place});

        Image& card = PlaceCard(view.game.myHand[i], width, place);
        card.SetTakesTaps(true);  // or a tap on a dimmed card would play the one that it overlaps
        if (lifted) {
            // The resting position is read before a flight is launched below, since Bob swings the
            // card around it.
            _bobbers.push_back({card, card.Position()});
            OnTap(card, [this, i] { CardTapped.Raise(i); });
        } else if (IsMyTurn(view)) {
            card.SetGroupAlpha(0.5f);
        }

        // The player is at place 0 of the deal, so nothing is added to the round.
        if (motion == Motion::Deal) Launch(card, DealFlight(i * CoringaScreen::TableSize(view)));
        if (motion != Motion::Changes) continue;
        const auto before = std::ranges::find(unmatched, hand.back().key, &HandCard::key);
        if (before == unmatched.end()) {
            Launch(card, DrawFlight(drawn++));
            continue;
        }
        // A shift of 2 or less is not worth a flight, and the card just appears in place.
        if (glm::distance(before->place, place) > 2) Launch(card, {.from = before->place, .duration = 0.28f});
        unmatched.erase(before);
    }
    return hand;
}

void CoringaTable::PlayEffects(const CoringaViewDto& view, int color) {
    if (color != _previous->color) {
        _animations.Start(CoringaFx::Pop(_colorRing, 1.2f, 0.45f));
        _animations.Start(CoringaFx::Pop(_colorText, 1.3f, 0.45f));
    }
    for (int seat = 0; seat < CoringaScreen::TableSize(view); ++seat) {
        // The cap on backs does no harm here, since the test asks for just two or more. An empty
        // seat is skipped because the announcement uses its header.
        const bool downToOne = CardsHeld(view, seat) == 1 && BacksShown(_previous->counts, seat) >= 2;
        if (downToOne && seat != view.mySeat && view.SeatOf(seat))
            RivalDownToOne.Raise(CoringaScreen::SlotOf(view, seat));
    }
}

Image& CoringaTable::PlaceCard(const std::optional<CoringaCardDto>& card, float width, Vec2 center,
                               float rotation) const {
    Image& node = CoringaCardUi::Create(_app, _dyn, card, width);
    node.SetPosition({center.x, -center.y});
    node.SetRotation(rotation);
    return node;
}

void CoringaTable::Launch(Node& card, const CardFlight& flight) {
    // Keeps the latest landing, so a short flight does not cut the wait for a longer one.
    _animEnd = std::max(_animEnd, Clock::Now() + flight.delay + flight.duration);
    _animations.Start(Fly(card, flight));
}

void CoringaTable::NotePlayFrom(int index) {
    // Looked up in the last drawing, because the view that reports the play no longer holds the
    // card in the hand.
    const HandCard* card = _previous ? ItemAt(_previous->hand, index) : nullptr;
    if (card) _playFrom = card->place;
}

void CoringaTable::Bob() const {
    const double now = Clock::Now();
    // Until the flights have landed, bobbing would fight them over the cards' positions.
    if (now <= _animEnd) return;
    for (int i = 0; i < Count(_bobbers); ++i) {
        // Set from the fixed base on each call, so the swing of 5 either way does not drift. The
        // 0.7 per card makes the hand move as a wave.
        _bobbers[i].card->SetPosition(_bobbers[i].base + Vec2{0, 5 * std::sin(3.2 * now + 0.7 * i)});
    }
}

}  // namespace Devaze::Game
