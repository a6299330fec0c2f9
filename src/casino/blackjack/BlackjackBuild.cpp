/*
 * Builds the blackjack screen's widgets once and ties the buttons to the screen's methods. Later
 * widgets lie over earlier ones, so the order of building is also the order of layers, corrected
 * at the end by bringing some to the front. Buttons that play or bet go through Bind, which pairs
 * an intent with the condition under which it is allowed. Which bar shows is decided elsewhere, by
 * the state of the table.
 */
#include "casino/blackjack/ArcText.h"
#include "casino/blackjack/BlackjackDealer.h"
#include "casino/blackjack/BlackjackScreen.h"
#include "casino/widgets/CasinoText.h"

namespace Devaze::Game {
namespace {

using CasinoUi::ActionButton;

// The caption on the button, and the action type that goes to both CanAct and Act.
struct Play {
    const char* label;
    const char* type;
};

constexpr std::array<Play, 5> kPlays{
    {{"Pedir", "hit"}, {"Parar", "stand"}, {"Dobrar", "double"}, {"Dividir", "split"}, {"Render", "surrender"}}};

}  // namespace

void BlackjackScreen::Build() {
    BuildHeader();
    // The summary label is made before the felt because BlackjackHands keeps it, and writes the
    // player's result on it.
    BuildFelt(Place(ShadowText(App, Stage, "Summary", 44), {360, 966, 1200, 100}));
    BuildHint({24, 196, 610, 110});
    _barText = Place(ShadowText(App, Stage, "BarText", 40), {360, 972, 1200, 90}).SetAlpha(0.85f);
    BuildBetBar();
    BuildPlacedBar();
    BuildActionBar();
    BuildInsurance();
    _tournament.emplace(App, Stage, OnExit);
    BuildChat(130);
    // The overlay has to cover the chat and the bars built before it, and the reaction popup then
    // goes above the overlay.
    _tournament->OverlayToFront();
    ReactPopup.Panel->BringToFront();
}

void BlackjackScreen::BuildHeader() {
    BuildExitButton(OnExit);
    _title = Place(ShadowText(App, Stage, "Title", 56, Align::Center, kYellow), {260, 18, 520, 80});
    _title->SetWrap().SetTruncate().SetBestFit(28, 56);

    Image& pill = Place(CasinoUi::FramePanel(App, Stage, "ChipsPill"), {1440, 20, 456, 76});
    Place(App.Img(pill, "Chip", CasinoUi::ChipSprite(100)), {14, 10, 56, 56});
    _chipsText = Place(App.T(pill, "Chips", 46, Align::Right, {1, 0.85f, 0.2f}, FontStyle::Bold), {80, 0, 360, 76});

    BuildTalkButtons(ReactionPopup::Style::Plain);
    // The emotes have a lock of their own, so sending reactions too fast does not block the play
    // buttons.
    for (Button& emote : ReactPopup.Buttons) Lockable(emote, [this] { return ReactionLimit.IsOver(); });
    _phaseText = Place(ShadowText(App, Stage, "Phase", 30, Align::Left, kYellow), {1390, 98, 506, 46});
}

void BlackjackScreen::BuildFelt(Label& summary) {
    // Comes before the hands, which hold a reference to the dealer for dealing and revealing.
    _dealer = &Stage->Add("DealerCtl").Attach<BlackjackDealer>();
    _dealer->Build(App, Stage);

    BuildArcText(App, Stage, "BLACKJACK PAGA 3 PARA 2", 392, 38, {1, 0.9f, 0.55f, 0.85f});
    BuildArcText(App, Stage, "SEGURO PAGA 2 PARA 1", 418, 25, {0.82f, 0.9f, 1, 0.7f});
    BuildArcText(App, Stage, "A BANCA PARA EM QUALQUER 17", 440, 21, {0.82f, 0.9f, 1, 0.6f});

    for (int number = 0; number < Blackjack::MaxSeats; ++number) _seats.emplace_back(App, Stage, number);
    _hands.emplace(App, Stage, *_dealer, summary);
    // Waits until the seats and hands exist, so that the puppet's arm passes over the cards.
    _dealer->ArmToFront();
}

// Ties a button to an intent and uses the same condition twice: to enable the button, and to check
// the tap itself. A tap also does nothing while Lock is running, which covers moving cards and a
// request just sent.
void BlackjackScreen::Bind(Button& button, Rect area, std::function<void()> intent, std::function<bool()> allowed) {
    // Asked again at the tap: a state, or another tap, may have come since the button was last enabled.
    Place(button, area).OnClick([this, intent = std::move(intent), allowed] {
        if (Lock.IsOver() && allowed()) intent();
    });
    Lockable(button, std::move(allowed));
}

void BlackjackScreen::BuildBetBar() {
    _betBar = Stretch(Stage->Add("BetBar"));
    for (int index = 0; index < Count(_chipButtons); ++index) {
        Button& chip = _betBar->Add<Button>("Chip" + std::to_string(index));
        chip.SetTints({.pressed{0.75f, 0.75f, 0.75f}, .disabled{0.45f, 0.45f, 0.45f, 0.8f}});
        Stretch(ShadowText(App, chip, "Value", 36));
        // The value is worked out at each call and not stored, because the smallest chip depends
        // on the current table state.
        Bind(
            chip, {300 + 140 * index, 962, 112, 112}, [this, index] { AddBet(ChipValue(index)); },
            [this, index] { return CanAdd(ChipValue(index)); });
        _chipButtons[index] = chip;
    }

    Button& clear = ActionButton(App, _betBar, "Limpar", 32);
    Bind(clear, {1020, 972, 190, 92}, [this] { ClearBet(); }, [this] { return _myBet > 0; });
    Button& repeat = ActionButton(App, _betBar, "Repetir", 32);
    // RepeatBet itself checks nothing; this condition keeps out a last bet below the minimum or
    // above the player's chips.
    Bind(repeat, {1236, 972, 190, 92}, [this] { RepeatBet(); }, [this] { return IsAffordable(_view.lastBet); });
    Button& place = App.Btn(_betBar, "APOSTAR", kAmber, 40);
    place.Caption().SetColor(kInkOnGold);
    Bind(place, {1458, 966, 430, 104}, [this] { PlaceBet(); }, [this] { return IsAffordable(_myBet); });
}

void BlackjackScreen::BuildPlacedBar() {
    _placedBar = Stretch(Stage->Add("PlacedBar"));
    _placedText = Place(ShadowText(App, _placedBar, "Text", 38), {300, 972, 1100, 90});
    Button& cancel = ActionButton(App, _placedBar, "Cancelar aposta", 32);
    // Once the mode has moved on from BetPlaced, a late tap can no longer withdraw the bet.
    Bind(cancel, {1440, 972, 440, 92}, [this] { CancelBet(); }, [this] { return _mode == Mode::BetPlaced; });
}

void BlackjackScreen::BuildActionBar() {
    _actionBar = Stretch(Stage->Add("ActionBar"));
    for (int index = 0; index < Count(kPlays); ++index) {
        const Play play = kPlays[index];
        // Buttons are 270 wide and start 294 apart, which leaves gaps of 24; the fifth ends at 245
        // + 4 * 294 + 270 = 1691.
        Bind(
            ActionButton(App, _actionBar, play.label, 38), {245 + 294 * index, 966, 270, 100},
            [this, play] { Act(play.type); }, [this, play] { return Blackjack::CanAct(_view, play.type); });
    }
}

void BlackjackScreen::BuildInsurance() {
    _insurance = Place(CasinoUi::FramePanel(App, Stage, "Insurance"), {1210, 244, 680, 290});
    _insuranceText = Place(App.T(_insurance, "Text", 31, Align::Center, kWhite, FontStyle::Bold), {24, 14, 632, 150});
    _insuranceText->SetWrap();

    Button& take = ActionButton(App, _insurance, "Fazer seguro", 30);
    Bind(take, {24, 176, 300, 90}, [this] { Insure(true); }, [this] { return _view.chips >= _view.insuranceCost; });
    Button& decline = ActionButton(App, _insurance, "Não, obrigado", 30);
    Bind(decline, {356, 176, 300, 90}, [this] { Insure(false); }, [this] { return _mode == Mode::Insurance; });
}

}  // namespace Devaze::Game
