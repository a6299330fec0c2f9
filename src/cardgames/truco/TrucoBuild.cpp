/*
 * Builds the fixed widgets of the Truco screen and keeps those that change later in members. Build
 * calls the other methods in an order that matters: parts that add to a panel follow the panel,
 * and overlays come last. Buttons pass their choice on through Send, SendOnze or SendSignal, and
 * taps on cards come back from the card layer as an index for PlayCard. Positions are given by
 * slot, with tables for headers, shouts and reactions that have to agree with each other and with
 * the places where the cards are drawn.
 */
#include "cardgames/truco/TrucoScreen.h"
#include "casino/widgets/CasinoText.h"
#include "platform/core/Prefs.h"
#include "platform/core/Text.h"
#include "table/Reactions.h"
#include "ui/art/ProcTex.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;

constexpr Color kDimmer{0, 0.03f, 0.02f};
// Tints the disc, and the suit marks only when they fall back to the plain sprites.
constexpr Color kEmblem{0.89f, 0.74f, 0.38f};

/// Top-left corners, by slot.
constexpr std::array<Vec2, 4> HeaderPos{{{40, 900}, {150, 650}, {810, 96}, {1530, 330}}};
// A bubble is 240 by 60. In slots 0, 1 and 3 it ends 12 above the header (828 + 60 = 888, header
// at 900); in slot 2 it stands to the left and ends at x 800, before the header at 810.
constexpr std::array<Vec2, 4> ShoutPos{{{80, 828}, {190, 578}, {560, 108}, {1570, 258}}};
// Slots 1 and 3 leave 168 below the header's top, because the rivals' cards lie in between: they
// start at y 740 and 420 and are about 78 high.
constexpr std::array<Vec2, 4> ReactPos{{{40, 986}, {150, 818}, {810, 186}, {1530, 498}}};

}  // namespace

void TrucoScreen::Build() {
    Node& felt = BuildTable({0.02f, 0.1f, 0.07f}, {0.05f, 0.31f, 0.2f});
    Place(App.Img(felt, "Glow", Color{0.1f, 0.45f, 0.29f, 0.65f}), {480, 300, 960, 500});
    AddTableEmblem();

    BuildHeader(650, 620);
    _timer = Place(ShadowText(App, Stage, "Timer", 38), {890, 18, 420, 66}).SetBestFit(24, 38);
    BuildScoreboard();
    BuildTalkButtons(ReactionPopup::Style::Titled);
    // Adds its page to ReactPopup.Panel, so that panel has to exist by this step.
    BuildSignals();
    BuildSlots();
    // The card layer is one node of the stage, made after the felt, emblem and slots and before
    // the labels and banner that follow.
    _cards.emplace(App, Stage, Animations, [this](int index) { PlayCard(index); });

    _viraLabel = Place(ShadowText(App, Stage, "ViraLabel", 24, Align::Left, Gold), {24, 196, 280, 30});
    _viraText = ShadowText(App, Stage, "ViraText", 28, Align::UpperLeft).SetWrap();
    _bannerPanel = Place(CasinoUi::FramePanel(App, Stage, "Banner"), {460, 200, 1000, 84});
    _banner = Stretch(ShadowText(App, _bannerPanel, "Text", 36));
    BuildMoves();
    BuildHint({24, 700, 560, 110});
    BuildChat(300);

    BuildCards(kDimmer, {.height = 520, .bodySize = 38, .body = {40, 150, 880, 130}, .buttonsY = 330});
    // Adds labels to the boxes of the Wait card, which therefore has to be built before.
    BuildWaitTeams();
    // Raises the popup over the widgets added to the stage since it was made. The options panel is
    // created afterwards and is not affected by this.
    ReactPopup.Panel->BringToFront();
    _setup.emplace(App, Stage, kDimmer.WithAlpha(0.88f), _options, [this] { StartMatch(); });
    LoadStoredOptions();
}

/// The variant and size the last match was stored with. Every entry from the options panel sets both again, so this
/// only matters until then; a stored "mineiro_limpo" reads as "paulista".
void TrucoScreen::LoadStoredOptions() {
    _options.variant = Prefs().GetString(kVariantKey, _options.variant) == "mineiro" ? "mineiro" : "paulista";
    // A missing key gives the present size, and whatever is not 4 becomes 2: a stored 3 reads as
    // 2.
    _options.players = Prefs().GetInt(kPlayersKey, _options.players) == 4 ? 4 : 2;
}

// The disc is centred on 850 + 110 = 960 and 405 + 110 = 515. The marks stand around that point,
// 53 away vertically and 48 horizontally, so moving one means moving all five.
void TrucoScreen::AddTableEmblem() {
    Place(App.Img(Stage, "EmblemDisc", App.CircleSprite(), kEmblem.WithAlpha(0.07f)), {850, 405, 220, 220});
    AddSuitMark(ProcTex::kSpades, {960, 462});
    AddSuitMark(ProcTex::kHearts, {1008, 515});
    AddSuitMark(ProcTex::kClubs, {960, 568});
    AddSuitMark(ProcTex::kDiamonds, {912, 515});
}

// Finished artwork is tinted white to keep its own colours; without it the plain suit sprite takes
// the emblem's gold. Both are drawn at 0.6 alpha.
void TrucoScreen::AddSuitMark(int suit, Vec2 center) {
    const Sprite art = IconArt::Suit(suit);
    Image& mark = App.Img(Stage, "Suit" + std::to_string(suit), art ? art : CardUi::SuitSprite(suit));
    PlaceCentered(mark, center, {50, 50}).SetColor((art ? kWhite : kEmblem).WithAlpha(0.6f)).SetKeepAspect();
}

// Three columns inside a panel 566 wide: our score from 14 to 184, the value of the hand from 190
// to 376, theirs from 382 to 552. The captions are set once, while the numbers are kept in members
// and start without text.
void TrucoScreen::BuildScoreboard() {
    Image& panel = Place(CasinoUi::FramePanel(App, Stage, "Score"), {1330, 14, 566, 128});
    const auto caption = [&](std::string_view text, int size, Color color, Rect area) {
        Place(ShadowText(App, panel, "Caption", size, Align::Center, color), area).SetText(text);
    };
    const auto number = [&](std::string_view name, int size, Color color, Rect area) -> Label& {
        return Place(SetDisplay(ShadowText(App, panel, name, size, Align::Center, color), size), area);
    };
    caption("NÓS", 28, Us, {14, 8, 170, 36});
    _scoreUs = number("ScoreUs", 78, kWhite, {14, 40, 170, 80});
    caption("ELES", 28, Them, {382, 8, 170, 36});
    _scoreThem = number("ScoreThem", 78, kWhite, {382, 40, 170, 80});
    caption("A MÃO VALE", 24, kWhite.WithAlpha(0.8f), {190, 8, 186, 32});
    _valueText = number("HandValue", 70, Gold, {190, 40, 186, 80});
    // Belongs to the stage and not to the panel, so its place is in stage coordinates: the panel
    // ends at 14 + 128 = 142 and the note starts at 148.
    _noteText = Place(ShadowText(App, Stage, "Note", 26, Align::Right, Gold), {1330, 148, 566, 34});
}

void TrucoScreen::BuildSignals() {
    _signals = Stretch(ReactPopup.Panel->Add("Signals"));
    Place(App.Img(_signals, "SigRule", Gold.WithAlpha(0.6f)), {40, 214, 652, 2});
    _sigTitle = Place(App.T(_signals, "SigTitle", 22, Align::Left, Gold, FontStyle::Bold), {18, 222, 690, 30});

    const auto signals = Reactions::Signals();
    for (int i = 0; i < Count(signals); ++i) {
        const std::string label = Text::Upper(signals[i].name) + "\n= " + signals[i].meaning;
        // Two columns, filled row by row: signal 3 goes to x 14 + 356 = 370 and y 258 + 76 = 334.
        // The handler keeps its own copy of the id, since the list is local to this method.
        Place(CasinoUi::ActionButton(App, _signals, label, 22), {14 + i % 2 * 356, 258 + i / 2 * 76, 346, 68})
            .OnClick([this, id = signals[i].id] { SendSignal(id); });
    }
}

void TrucoScreen::BuildSlots() {
    for (int slot = 0; slot < kSlots; ++slot) {
        BuildSlot(slot, HeaderPos[slot], ReactPos[slot]);
        const Rect area{ShoutPos[slot].x, ShoutPos[slot].y, 240, 60};
        _shouts[slot] = TimedText::Bubble(App, Stage, "Shout" + std::to_string(slot), area, 34);
        SetDisplay(_shouts[slot].Text, 34).SetColor(Gold);
    }
}

void TrucoScreen::BuildMoves() {
    // QUERO and CORRO share these two places with JOGAR and CORRER, and TRUCO! lies across both,
    // so only one of the three groups can be visible at a time.
    constexpr Rect kYes{1340, 890, 270, 110};
    constexpr Rect kNo{1630, 890, 270, 110};
    _info = Place(ShadowText(App, Stage, "Info", 30), {1330, 770, 560, 100}).SetWrap();
    _btnTruco = ActionBtn("TRUCO!", Amber, {1370, 890, 480, 120}, [this] { Send("truco"); });
    _btnAccept = ActionBtn("QUERO", Green, kYes, [this] { Send("accept"); });
    _btnRun = ActionBtn("CORRO", Red, kNo, [this] { Send("run"); });
    _btnRaise = ActionBtn("SEIS!", Amber, {1340, 1006, 560, 66}, [this] { Send("raise"); });
    _btnPlay = ActionBtn("JOGAR", Green, kYes, [this] { SendOnze(true); });
    _btnFold = ActionBtn("CORRER", Red, kNo, [this] { SendOnze(false); });
}

// The team labels start empty and in our colour; they are kept by box so that text and colour can
// be set once the seats are known.
void TrucoScreen::BuildWaitTeams() {
    Wait.DisplayText("Vs", 64, Gold, {620, 330, 160, 80}, &Wait.Details()).SetText("VS");
    for (int box = 0; box < WaitCard::WaitSeats; ++box) {
        _wTeam[box] = Wait.CardText("Team", 26, Us, {0, 184, 200, 34}, Align::Center, &Wait.Box(box));
    }
}

}  // namespace Devaze::Game
