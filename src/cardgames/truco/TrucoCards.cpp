/*
 * Draws the cards of a Truco game on one layer and decides which of them fly in. Draw first works
 * out whether the hand is new, then runs the parts in turn; they read that decision through
 * DealFlight, or compare with the set of played cards already shown. Drawing only adds nodes, so
 * ClearTable has to come before each Draw. Between draws the object remembers the hand number, the
 * cards shown and the places of the player's hand, which NoteTap uses to start the next flight.
 */
#include "cardgames/truco/TrucoCards.h"

#include "cardgames/truco/TrucoRules.h"
#include "cardgames/truco/TrucoScreen.h"
#include "casino/widgets/CasinoText.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;
using TrucoRules::Code;
using TrucoRules::IsManilha;

// The winner of a trick is negative while undecided, this value for a draw, and otherwise a team.
constexpr int kTie = 2;
constexpr Vec2 DeckPos{960, 330};
/// By slot: the centre of the card played, and the top-left corner of the cards held.
constexpr std::array<Vec2, 4> PlayedPos{{{960, 618}, {822, 528}, {960, 438}, {1098, 528}}};
// The first entry is empty: the player's own cards are placed by DrawMyHand, and their flights
// start from the hand.
constexpr std::array<Vec2, 4> BackPos{{{}, {150, 740}, {1130, 100}, {1530, 420}}};

/// An unseen button over a card, which darkens the card's face while it is pressed.
class CardButton : public Button {
public:
    explicit CardButton(Image& face) {
        SetAlpha(0);
        // The button itself is transparent, so the tint goes to the card's face. White when
        // disabled keeps the card at full brightness while it cannot be played.
        SetTints({.pressed{0.75f, 0.75f, 0.75f}, .disabled = kWhite});
        SetTintTarget(face);
    }
};

std::optional<Color> ManilhaGlow(const TrucoGameDto& game, const TrucoCardDto& card, float alpha) {
    return IsManilha(game, card) ? std::optional(Gold.WithAlpha(alpha)) : std::nullopt;
}

// Colours are relative to the viewer: the same trick is ours on one screen and theirs on another.
Color TrickColor(const TrucoViewDto& view, const TrucoTrickDto& trick) {
    if (trick.winner < 0) return kWhite.WithAlpha(0.35f);
    if (trick.winner == kTie) return {0.7f, 0.7f, 0.75f};
    return trick.winner == view.MyTeam() ? Us : Them;
}

}  // namespace

TrucoCards::TrucoCards(UiKit& app, Node& stage, Routines& flights, std::function<void(int)> playCard)
    : _app(app), _flights(flights), _playCard(std::move(playCard)), _dyn(Stretch(stage.Add("Dyn"))) {}

// With no hand number remembered, the next Draw counts as a new hand even if its number equals the
// last one of the match before.
void TrucoCards::Forget() {
    _seenPlayed.clear();
    _playFromT.reset();
    _animHand.reset();
    _animSkip = false;
}

// Copies the place, because the next Draw empties _handPosT. An index outside the hand last drawn
// changes nothing.
void TrucoCards::NoteTap(int index) {
    if (const Vec2* place = ItemAt(_handPosT, index)) _playFromT = *place;
}

void TrucoCards::Draw(const TrucoViewDto& view, int trickIndex) {
    // The exchange stores the new number and compares the old one, so a hand is new only once:
    // after hand 3, another view of hand 3 gives false and hand 4 gives true.
    const bool newHand = std::exchange(_animHand, view.game.handNo) != view.game.handNo;
    // Trick and seat numbers repeat in each hand; entries left over would keep the new hand's
    // cards from flying.
    if (newHand) _seenPlayed.clear();
    // A new hand whose flights are skipped is not dealt later either, as its number is already
    // stored.
    _dealNow = newHand && !_animSkip;

    DrawVira(view);
    DrawPlayed(view, trickIndex);
    DrawHistory(view);
    DrawOthers(view);
    DrawMyHand(view);
    // Reset only after the drawing, since DrawPlayed reads it. The skip holds for a single Draw.
    _animSkip = false;
}

std::optional<CardFlight> TrucoCards::DealFlight(float delay, float duration, float scale, float arc) const {
    if (!_dealNow) return {};
    return CardFlight{.from = DeckPos, .delay = delay, .duration = duration, .scale = scale, .sound = true, .arc = arc};
}

Node& TrucoCards::AddCard(const TrucoCardDto& card, Vec2 center, float width, std::optional<CardFlight> flight,
                          std::optional<Color> glow) {
    if (glow) {
        // Made before the card so that it lies beneath, with 7 showing on each side: a card 92
        // wide gets a halo of 106 by 142.8.
        Image& halo = PlaceCentered(_app.Img(_dyn, "Glow", *glow, true), center, {width + 14, 1.4f * width + 14});
        if (std::optional<CardFlight> silent = flight) {
            // Halo and card fly together; muting the halo's copy keeps the sound from playing
            // twice.
            silent->sound = false;
            _flights.Start(Fly(halo, *silent));
        }
    }
    const CardUi::Card shown = CardUi::Create(_dyn, Code(card), width);
    CardUi::PlaceCenter(shown, center.x, center.y);
    if (flight) _flights.Start(Fly(shown.root, *flight));
    return shown.root;
}

void TrucoCards::DrawVira(const TrucoViewDto& view) {
    if (TrucoRules::IsMineiro(view.game.variant) || !view.game.vira.Valid()) return;
    // The delay lets the hands land first. With four players the vira starts at 0.24 * 4 + 0.35 =
    // 1.31, while the player's third card lands at 0.58 + 0.45 = 1.03.
    auto flight = DealFlight(0.24f * view.players + 0.35f, 0.45f, 0.9f, 40);
    if (flight) flight->rotation = 180;
    AddCard(view.game.vira, {74, 302}, 100, flight);
}

void TrucoCards::DrawPlayed(const TrucoViewDto& view, int trickIndex) {
    // A trick index outside the list leaves the middle of the table empty.
    const TrucoTrickDto* trick = ItemAt(view.game.tricks, trickIndex);
    if (!trick) return;

    for (int seat = 0; seat < std::min(Count(trick->cards), view.players); ++seat) {
        const TrucoCardDto& card = trick->cards[seat];
        if (!card.Valid()) continue;
        const int slot = TrucoScreen::SlotOf(view, seat);
        // The emplace has to stand first: it records the card even when a skip or a deal forbids
        // the flight. Behind the other tests it would be left out, and the card would fly on a
        // later redraw.
        const bool flies = _seenPlayed.emplace(trickIndex, seat).second && !_animSkip && !_dealNow;
        // The winning card glows in full gold, which takes the place of the fainter manilha glow.
        AddCard(card, PlayedPos.at(slot), 92, flies ? std::optional(PlayFlight(slot)) : std::nullopt,
                seat == trick->winnerSeat ? Gold : ManilhaGlow(view.game, card, 0.35f));
    }
    if (trick->winner == kTie) Place(ShadowText(_app, _dyn, "Tie", 34), {860, 520, 200, 44}).SetText("EMPATE");
}

// Uses up the place noted by NoteTap, so one tap serves one flight. Without a tap, as when a card
// is played for the player, the flight starts from the middle of the hand.
CardFlight TrucoCards::PlayFlight(int slot) {
    if (slot == TrucoScreen::Bottom) {
        return {.from = std::exchange(_playFromT, {}).value_or(Vec2{960, 925}), .duration = 0.4f, .scale = 1.35f};
    }
    return {.from = BackPos.at(slot) + Vec2{50, 60}, .rotation = 35, .duration = 0.4f, .scale = 1.1f, .sound = true};
}

// Lists only tricks with at least one valid card, but keeps their original indices so that the row
// numbers stay right. Two rows give a panel 78 * 2 + 46 = 202 high, with rows at 40 and 118.
void TrucoCards::DrawHistory(const TrucoViewDto& view) {
    std::vector<int> begun;
    for (int index = 0; index < Count(view.game.tricks); ++index) {
        if (std::ranges::any_of(view.game.tricks[index].cards, &TrucoCardDto::Valid)) begun.push_back(index);
    }
    if (begun.empty()) return;

    Image& panel = Place(CasinoUi::FramePanel(_app, _dyn, "History"), {24, 400, 280, 78 * Count(begun) + 46});
    Place(ShadowText(_app, panel, "Caption", 22, Align::Left, Gold), {16, 6, 250, 30}).SetText("VAZAS");
    for (int row = 0; row < Count(begun); ++row) DrawHistoryRow(panel, view, begun[row], 78.f * row + 40);
}

void TrucoCards::DrawHistoryRow(Node& panel, const TrucoViewDto& view, int trickIndex, float top) {
    constexpr float kWidth = 44;
    const TrucoTrickDto& trick = view.game.tricks[trickIndex];
    const Color color = TrickColor(view, trick);
    Place(_app.Img(panel, "Bar", color, true), {12, top + 2, 6, 66});
    Place(_app.T(panel, "Number", 22, Align::Center, color, FontStyle::Bold), {20, top + 2, 40, 66})
        .SetText(std::to_string(trickIndex + 1) + "ª");

    for (int turn = 0; turn < view.players; ++turn) {
        // Columns follow the order of play, not the seats: with four players and leader 2 they
        // show seats 2, 3, 0, 1. The sum is made in 64 bits so that it cannot overflow.
        const int64_t seat = (int64_t{trick.leader} + turn) % view.players;
        const TrucoCardDto* played = ItemAt(trick.cards, seat);
        // A seat without an entry gets a default card, which keeps the columns aligned.
        const CardUi::Card card = CardUi::Create(panel, Code(played ? *played : TrucoCardDto{}), kWidth);
        CardUi::PlaceCenter(card, 86 + 50.f * turn, top + 36);
        if (seat != trick.winnerSeat) continue;
        // A child of the card sent behind its face, 3 larger on each side, so that only a gold
        // edge is seen.
        Place(_app.Img(card.root, "Win", Gold, true), {-3, -3, kWidth + 6, 1.4f * kWidth + 6}).SendToBack();
    }
}

void TrucoCards::DrawOthers(const TrucoViewDto& view) {
    const TrucoGameDto& game = view.game;
    for (int seat = 0; seat < std::min(Count(game.handCounts), view.players); ++seat) {
        const int slot = TrucoScreen::SlotOf(view, seat);
        if (slot == TrucoScreen::Bottom) continue;

        const bool open = view.players == 4 && slot == TrucoScreen::Top && !game.partnerHand.empty();
        // The partner's hand is shown only in pairs and when the view carries it. Other hands
        // become as many default cards as handCounts says.
        const auto cards = open ? game.partnerHand : std::vector<TrucoCardDto>(game.handCounts[seat]);
        const Vec2 corner = BackPos.at(slot);
        const float width = open ? 78 : 56;
        const float step = open ? 86 : 40;
        for (int i = 0; i < Count(cards); ++i) {
            // Deals one card to each seat per round: with four players, the third card (i = 2) of
            // the seat at distance 1 starts at 0.06 * (1 + 8) + 0.1 = 0.64.
            const float delay = 0.06f * (TrucoScreen::Rel(view, seat) + i * view.players) + 0.1f;
            AddCard(cards[i], corner + Vec2{width / 2 + step * i, 0.7f * width}, width,
                    DealFlight(delay, 0.42f, 0.9f, 60));
        }
        if (!open) continue;
        Place(ShadowText(_app, _dyn, "Partner", 22, Align::Left, Gold), {corner.x, corner.y + 112, 300, 28})
            .SetText("Cartas do parceiro");
    }
}

void TrucoCards::DrawMyHand(const TrucoViewDto& view) {
    const std::vector<TrucoCardDto>& hand = view.game.myHand;
    const bool playable = view.legal.play > 0;
    _handPosT.clear();
    for (int i = 0; i < Count(hand); ++i) {
        // Centres the hand on x 960: three cards lie at 800, 960 and 1120. A playable hand is
        // raised by 20. The places are stored in hand order, so the index of a tap finds its card.
        const Vec2 center = _handPosT.emplace_back(960 + 160 * (i - (Count(hand) - 1) / 2.f), playable ? 925 : 945);
        Node& card = AddCard(hand[i], center, 140, DealFlight(0.06f * i * view.players + 0.1f, 0.45f, 0.8f, 70),
                             ManilhaGlow(view.game, hand[i], 0.5f));
        // The button is a child of the card and covers it, so it moves along with the card in
        // flight.
        Button& tap = Stretch(card.Add<CardButton>("Hand" + std::to_string(i), *card.Find<Image>()));
        tap.OnClick([this, i] { _playCard(i); }).SetEnabled(playable);
    }
}

}  // namespace Devaze::Game
