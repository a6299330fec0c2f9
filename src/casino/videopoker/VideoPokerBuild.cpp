/*
 * Builds the video-poker page: header, result and hint lines, card layer and bet bar. The
 * constructor lays these out once, while `BuildSlot` is called anew for each card of a rendered
 * hand. The choice buttons write straight into `_coins` and `_denom`, and `RefreshBet` then
 * redraws the bet from them.
 */
#include "casino/videopoker/VideoPokerScreen.h"
#include "casino/widgets/CasinoText.h"

namespace Devaze::Game {

VideoPokerScreen::VideoPokerScreen(RootContext& app, Page page, std::function<void()> onExit)
    : CasinoScreen(app, page, std::move(onExit)), _app(app), _paytable(app, Stage) {
    BuildHeader();
    _result = Place(ShadowText(App, Stage, "Result", 56), {260, 862, 1400, 62});
    // The cards get a node of their own, so that a new hand can destroy all its children without
    // touching the rest of the page.
    _cardLayer = Stretch(Stage->Add("Cards"));
    _hint = TimedText(Place(ShadowText(App, Stage, "Hint", 34, Align::Center, kHintColor), {360, 872, 1200, 44}));
    BuildBetBar();
    // Comes last because it writes to the bet text and colours the buttons made by `BuildBetBar`.
    RefreshBet();
}

void VideoPokerScreen::BuildHeader() {
    BuildExitButton(OnExit);
    Place(ShadowText(App, Stage, "Title", 60, Align::Center, kYellow), {560, 18, 800, 80}).SetText("VÍDEO POKER");
    Image& pill = Place(CasinoUi::FramePanel(App, Stage, "ChipsPill"), {1440, 20, 456, 76});
    _chipIcon = Place(App.Img(pill, "Chip", kWhite), {14, 10, 56, 56});
    _chipsText = Place(App.T(pill, "Chips", 46, Align::Right, {1, 0.85f, 0.2f}, FontStyle::Bold), {80, 0, 360, 76});
}

void VideoPokerScreen::BuildBetBar() {
    const auto caption = [&](std::string_view text, Rect area) {
        Place(App.T(Stage, "Caption", 24, Align::Left, kWhite.WithAlpha(0.6f), FontStyle::Bold), area).SetText(text);
    };
    caption("MOEDAS", {60, 928, 400, 34});
    for (int coins = 1; coins <= PayTable::kMaxCoins; ++coins) {
        // The first button starts at 60 and the next at 156, which leaves 8 between them. They
        // must be added in this order: `RefreshBet` takes index 0 for one coin.
        _coinBtns.emplace_back(AddChoice(coins, 40, {96 * coins - 36, 966, 88, 92}, _coins));
    }
    caption("VALOR DA MOEDA", {600, 928, 500, 34});
    for (int i = 0; i < Count(kDenoms); ++i) {
        // The index here must match `kDenoms`, by which `RefreshBet` finds the chosen button.
        _denomBtns.emplace_back(AddChoice(kDenoms[i], 36, {600 + 140 * i, 966, 128, 92}, _denom));
    }
    _betText = Place(ShadowText(App, Stage, "Bet", 36), {1170, 950, 250, 120});
    _dealBtn = Place(App.Btn(Stage, "DISTRIBUIR", kAmber, 44), {1440, 962, 440, 104});
    _dealBtn->OnClick([this] { MainActionAsync(); }).Caption().SetColor(kInkOnGold);
}

Button& VideoPokerScreen::AddChoice(int value, int fontSize, Rect area, int& choice) {
    Button& button = Place(CasinoUi::ActionButton(App, Stage, std::to_string(value), fontSize), area);
    // `choice` is captured by reference and written at each tap, so it has to be a member that
    // outlives the button, never a local.
    return button.OnClick([this, value, &choice] {
        choice = value;
        RefreshBet();
    });
}

VideoPokerScreen::Slot VideoPokerScreen::BuildSlot(int index, const std::string& code) {
    const CardUi::Card card = CardUi::Create(_cardLayer, code, 230);
    // A transparent button stretched over the card takes the tap for the whole face.
    Button& face = Stretch(card.root->Add<Button>("Hold" + std::to_string(index)));
    face.OnClick([this, index] { ToggleHold(index); }).SetColor(kClear);

    Image& tag = CasinoUi::FramePanel(App, _cardLayer, "HoldTag");
    Stretch(App.T(tag, "Text", 28, Align::Center, kYellow, FontStyle::Bold)).SetText("SEGURAR");
    // The tag hangs on the layer, not on the card, so it does not move or scale with it. Half its
    // width of 180 is subtracted to centre it.
    return {card, Place(tag, {CardX(index) - 90, 829, 180, 40})};
}

}  // namespace Devaze::Game
