/*
 * Draws the hands of a table state and animates what changed since the drawing before. The layer
 * is emptied and built again each time, while a map from card slots to codes survives to tell new
 * cards and turned cards from old ones. One running delay passes through the drawing: each moving
 * card starts at its value and pushes it on, and totals, results and sounds are then timed by it.
 * Cards must therefore be dealt before totals and banners are made.
 */
#include "casino/blackjack/BlackjackHands.h"

#include <fmt/core.h>

#include "casino/blackjack/BlackjackDealer.h"
#include "casino/blackjack/BlackjackTexts.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/kit/CasinoUi.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr float BaseWidth = 128, DealerW = 140, DealerStep = 105, StepRatio = 0.66f;
constexpr float kSeatRoom = 340;
constexpr Color kBustColor{1, 0.45f, 0.4f};
// The code that stands for a card whose face is hidden.
constexpr std::string_view kFaceDown = "??";

/// More than any real round has; what a state holds beyond them is not drawn.
constexpr int kMaxHands = 8, kMaxCards = 24;

/// Cards side by side around a centre.
struct CardRow {
    Vec2 center{};
    float width = 0;
    float step = 0;
    int count = 0;

    // Three cards with a step of 50 lie at -50, 0 and 50 from the centre.
    Vec2 At(int index) const { return center + Vec2{(index - (count - 1) / 2.f) * step, 0}; }
    // The last card counts in full and the others by their step: three cards of 100 with a step of
    // 50 span 200.
    float Span() const { return width + step * (count - 1); }
};

CardRow DealerRow(const BjTableDto& view) {
    const float row = BjTable25D::DealerCardsY();
    const float scale = BjTable25D::Scale(row);
    return {{StageW / 2, row}, scale * DealerW, scale * DealerStep, std::min(Count(view.dealer), kMaxCards)};
}

CardRow HandRow(const BjHandDto& hand, float centerX, float room) {
    CardRow row{.center{centerX, BjTable25D::CardsY(centerX)}, .count = std::min(Count(hand.cards), kMaxCards)};
    row.width = BjTable25D::Scale(row.center.y) * std::min(BaseWidth, 0.56f * room);
    if (row.count > 1) {
        // Spreads the cards over 94% of the room, within limits. At scale 1 with a room of 340 and
        // cards 128 wide, two cards would be 191.6 apart and are held to 84.48, five get 47.9, and
        // seven would get 31.9 but keep 38.4, so that the corners stay readable even if the row
        // outgrows its room.
        row.step = Clamp((0.94f * room - row.width) / (row.count - 1), 0.3f * row.width, StepRatio * row.width);
    }
    return row;
}

// The dealer's mood mirrors the player's result: she is happy when the player's net is negative. A
// natural on either side comes first and surprises her whatever the net is.
DealerMood MoodAfter(const BjTableDto& view, const BjSeatDto& me) {
    const bool dealerNatural = Count(view.dealer) == 2 && view.dealerTotal == 21;
    if (dealerNatural || FindBy(me.hands, &BjHandDto::result, "blackjack")) return DealerMood::Surprised;
    const int64_t net = Blackjack::NetResult(me);
    if (net == 0) return DealerMood::Nod;
    return net < 0 ? DealerMood::Happy : DealerMood::Sorry;
}

Routine ShowLater(Ref<Node> widget, float delay) {
    widget->Hide();
    co_await Seconds(delay);
    widget->Show();
}

Routine SoundLater(Sfx::Kind kind, float delay, float volume) {
    co_await Seconds(delay);
    Sfx::Play(kind, volume);
}

}  // namespace

// One hand with its place on the table. It refers into the table state, so it must not outlive the
// drawing.
struct BlackjackHands::HandPos {
    const BjSeatDto& seat;
    const BjHandDto& hand;
    int index;
    /// The width that the hand may take up.
    float slot;
    CardRow row;
};

BlackjackHands::BlackjackHands(UiKit& app, Node& stage, BlackjackDealer& dealer, Label& summary)
    : _app(app), _dealer(dealer), _handLayer(Stretch(stage.Add("Hands"))), _summary(summary) {}

void BlackjackHands::ClearHandLayer() {
    // The routines hold cards of this layer, so they must stop before the cards are destroyed.
    _routines.StopAll();
    _handLayer->DestroyChildren();
    _summary->Hide();
}

std::vector<BlackjackHands::HandPos> BlackjackHands::LayOut(const BjTableDto& view) {
    std::vector<HandPos> hands;
    for (int number = 0; number < Blackjack::MaxSeats; ++number) {
        const BjSeatDto* seat = Blackjack::FindSeat(view, number);
        // An empty seat counts as no hands, so the division below never meets zero.
        const int count = seat ? std::min(Count(seat->hands), kMaxHands) : 0;
        for (int index = 0; index < count; ++index) {
            const BjHandDto& hand = seat->hands[index];
            const float slot = kSeatRoom / count;
            const float aside = count == 2 ? (index - 0.5f) * slot : 0;
            hands.push_back({*seat, hand, index, slot, HandRow(hand, Blackjack::SpotX(number) + aside, slot)});
        }
    }
    return hands;
}

float BlackjackHands::DrawHands(const BjTableDto& view) {
    ClearHandLayer();
    _dealDelay = 0;
    const std::vector<HandPos> hands = LayOut(view);
    DealCards(view, hands);
    DrawTotals(view, hands);

    // Leaves the last card time to land, as a flight takes 0.28 seconds, before the results
    // appear.
    const float end = _dealDelay + 0.35f;
    const bool done = view.phase == "done";
    for (const HandPos& pos : hands) {
        if (view.phase == "player" && pos.seat.active == pos.index) Highlight(pos, pos.seat.seat == view.mySeat);
        if (done) ResultBanner(pos, end);
    }
    const BjSeatDto* me = Blackjack::OwnSeat(view);
    if (done && me && me->state == "done") SumUp(view, *me, end);
    // The delay is still 0 when no card was new or turned, and then the caller has nothing to wait
    // for.
    return _dealDelay > 0 ? end : 0;
}

void BlackjackHands::DealCards(const BjTableDto& view, const std::vector<HandPos>& hands) {
    // Takes the old map and leaves an empty one, which AddCard fills again; slots that are gone
    // from the table are forgotten this way.
    const Shown before = std::exchange(_shown, {});
    const CardRow dealer = DealerRow(view);
    // Goes round the table as in a real deal: the first card of each hand, the dealer's first,
    // then the second cards.
    for (int card = 0; card < kMaxCards; ++card) {
        for (const HandPos& pos : hands) {
            if (card >= pos.row.count) continue;
            const std::string key = fmt::format("s{}h{}c{}", pos.seat.seat, pos.index, card);
            AddCard(key, pos.hand.cards[card], pos.row.At(card), pos.row.width, before);
        }
        if (card < dealer.count)
            AddCard(fmt::format("d{}", card), view.dealer[card], dealer.At(card), dealer.width, before);
    }
}

void BlackjackHands::AddCard(const std::string& key, const std::string& code, Vec2 center, float width,
                             const Shown& before) {
    CardUi::Card card = CardUi::Create(_handLayer, kFaceDown, width);
    CardUi::PlaceCenter(card, center.x, center.y);
    // Recorded before the instant return, so that the next animated drawing does not deal this
    // card again.
    _shown[key] = code;
    if (CasinoUi::Instant) return CardUi::Set(card, code);

    const auto old = before.find(key);
    if (old == before.end()) {
        // Only raises the delay, so the lead counts once. With the puppet, three new cards start
        // at 0.26, 0.56 and 0.86 seconds.
        _dealDelay = std::max(_dealDelay, _dealer.Lead());
        _routines.Start(BlackjackFx::FlyFromShoe(card, code, _dealer.ReleaseFrom(center), center, _dealDelay));
        _dealer.Deal(_dealDelay, center);
        _dealDelay += _dealer.Step();
    } else if (old->second == kFaceDown && code != kFaceDown) {
        _dealer.Reveal(_dealDelay, center);
        _routines.Start(BlackjackFx::Flip(card, code, _dealDelay));
        // The flip itself takes 0.28 seconds, which leaves a pause of 0.17 before the next card.
        _dealDelay += 0.45f;
    } else {
        // A card that was already face up is shown at once, even if its slot now holds another
        // code.
        CardUi::Set(card, code);
    }
}

void BlackjackHands::Highlight(const HandPos& pos, bool mine) {
    Image& glow = _app.Img(_handLayer, "Active", kYellow.WithAlpha(mine ? 0.55f : 0.3f), true);
    // The glow is made after the cards, so it has to be sent behind them.
    PlaceCentered(glow, pos.row.center, {pos.row.Span() + 30, 1.4f * pos.row.width + 32}).SendToBack();
}

void BlackjackHands::DrawTotals(const BjTableDto& view, const std::vector<HandPos>& hands) {
    for (const HandPos& pos : hands) {
        // A total of 21 is yellow, but the bust colour goes before it.
        const Color standing = pos.hand.total == 21 ? kYellow : kWhite;
        Badge(pos.row.center + Vec2{0, 0.7f * pos.row.width + 32}, pos.hand.total,
              pos.hand.status == "bust" ? kBustColor : standing, _dealDelay);
    }
    if (view.dealer.empty()) return;

    const CardRow dealer = DealerRow(view);
    const bool holeDown = std::ranges::count(view.dealer, kFaceDown) > 0;
    // With the hole card down, the total can show at once. Without one it waits for the cards to
    // finish, or it would give away the hole card before it turns.
    Badge(dealer.center + Vec2{dealer.Span() / 2 + 50, 0}, view.dealerTotal,
          view.dealerTotal > 21 ? kBustColor : kWhite, holeDown ? 0 : _dealDelay);
}

void BlackjackHands::Badge(Vec2 center, int total, Color color, float delay) {
    Image& badge = _app.Img(_handLayer, "Badge", _app.CircleSprite(), {0.03f, 0.05f, 0.08f, 0.9f});
    PlaceCentered(badge, center, {76, 76});
    Stretch(_app.Img(badge, "Ring", _app.RingSprite(), kYellow.WithAlpha(0.7f)));
    Stretch(_app.T(badge, "Total", 40, Align::Center, color, FontStyle::Bold)).SetText(std::to_string(total));
    Later(badge, delay);
}

void BlackjackHands::ResultBanner(const HandPos& pos, float delay) {
    const float centerX = pos.row.center.x;
    // A single hand gets 320. Two hands have slots of 170, so each banner is 160 wide and takes
    // the smaller type.
    const float width = pos.slot < kSeatRoom ? pos.slot - 10 : 320;
    const int size = width < 230 ? 24 : 34;
    const Blackjack::ColoredText result = Blackjack::ResultOf(pos.hand);

    Image& banner = CasinoUi::FramePanel(_app, _handLayer, "Result");
    PlaceCentered(banner, {centerX, BjTable25D::SpotY(centerX) - 6}, {width, 72});
    Stretch(_app.T(banner, "Text", size, Align::Center, result.color, FontStyle::Bold)).SetText(result.text);
    Later(banner, delay);
}

void BlackjackHands::SumUp(const BjTableDto& view, const BjSeatDto& me, float delay) {
    _dealer.React(MoodAfter(view, me), delay);

    const int64_t net = Blackjack::NetResult(me);
    const Blackjack::ColoredText summary = Blackjack::SummaryOf(net);
    // The summary lies outside the hand layer and is reused, so it must be shown again after
    // ClearHandLayer hid it; Later then holds it back until the cards rest.
    _summary->SetText(summary.text).SetColor(summary.color).Show();
    Later(_summary, delay);

    // A tie has no sound, and neither has an instant drawing.
    if (CasinoUi::Instant || net == 0) return;
    _routines.Start(net > 0 ? SoundLater(Sfx::Kind::Win, delay, 1) : SoundLater(Sfx::Kind::Lose, delay, 0.7f));
}

void BlackjackHands::Later(Node& widget, float delay) {
    // Started among the hand routines, so clearing the layer also cancels what has not appeared
    // yet.
    if (delay > 0 && !CasinoUi::Instant) _routines.Start(ShowLater(widget, delay));
}

}  // namespace Devaze::Game
