/*
 * Creates the screen's nodes once, from the constructor, and ties each tap to the method that
 * answers it. Build lays out the seats, the table, the buttons, the cards and the picker in turn,
 * leaving references in the members that the rendering code later fills. CoringaTable reports taps
 * and events through callbacks, so it needs no knowledge of the network or the picker.
 */
#include "cardgames/art/CoringaArt.h"
#include "cardgames/coringa/CoringaFx.h"
#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/coringa/CoringaTable.h"
#include "casino/widgets/CasinoText.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

using namespace CardGameColors;
using CoringaFx::AboutMiddle;

/// By slot: the top-left corners of its header and of its bubbles.
constexpr std::array<Vec2, CoringaScreen::kSlots> HeaderPos{{{40, 900}, {40, 410}, {810, 96}, {1560, 410}}};
constexpr std::array<Vec2, CoringaScreen::kSlots> ReactPos{{{40, 986}, {40, 330}, {810, 186}, {1560, 330}}};

constexpr Color kDimmer{0, 0.02f, 0.08f};

}  // namespace

void CoringaScreen::Build() {
    BuildTable({0.02f, 0.06f, 0.16f}, {0.1f, 0.22f, 0.55f});
    BuildHeader(700, 760);
    _timer = Place(ShadowText(App, Stage, "Timer", 38, Align::Right), {1380, 20, 500, 66}).SetBestFit(24, 38);
    BuildTalkButtons(ReactionPopup::Style::Titled);
    for (int slot = 0; slot < kSlots; ++slot) BuildSeat(slot);

    _table = std::make_unique<CoringaTable>(App, Stage, Animations);
    // The handlers capture this, which holds because the screen owns the table. The index is a
    // position in the player's hand.
    _table->CardTapped.Add([this](int index) { PlayCard(index); });
    _table->PileTapped.Add([this] { SendSimple("draw"); });
    _table->RivalDownToOne.Add([this](int slot) { AnnounceLastCard(slot); });

    _banner = TimedText::Bubble(App, Stage, "Banner", {560, 196, 800, 64}, 32);
    // UpdateLog pops the banner's scale, so it has to grow about its middle.
    AboutMiddle(*_banner.Root);
    _info = Place(ShadowText(App, Stage, "Info", 28), {1470, 600, 430, 130}).SetWrap();
    _btnLast = ActionBtn("ÚLTIMA!", Amber, {1400, 850, 460, 96}, [this] { ToggleLast(); });
    _btnDraw = ActionBtn("COMPRAR", Blue, {1400, 958, 460, 80}, [this] { SendSimple("draw"); });
    // Shares the rectangle of the draw button; UpdateButtons shows each by its own flag of the
    // view.
    _btnPass = ActionBtn("PASSAR", Red, {1400, 958, 460, 80}, [this] { SendSimple("pass"); });
    BuildHint({24, 700, 560, 110});
    BuildChat(300);

    BuildCards(kDimmer, {.height = 560, .bodySize = 34, .body = {40, 140, 880, 220}, .buttonsY = 400});
    AboutMiddle(*Finish.Title);
    Finish.Body->SetBestFit(20, 34);  // each rival adds a line
    _confetti = Stretch(Finish.Root->Add("ConfettiLayer"));
    BuildPicker(kDimmer.WithAlpha(0.7f));
    // Comes last, after the cards and the picker have been added to the stage.
    ReactPopup.Panel->BringToFront();
}

void CoringaScreen::BuildSeat(int slot) {
    BuildSlot(slot, HeaderPos[slot], ReactPos[slot]);
    const SeatHeader& header = Slots[slot].Header;
    // Tick pulses this ring's scale while the seat is to act.
    AboutMiddle(*header.Ring);
    Place(*header.Status, {88, 42, 160, 34});

    // The status ends at x = 248, so the disc stands 6 to its right.
    Image& disc = Place(App.Img(header.Root, "CountDisc", App.CircleSprite(), Gold), {254, 40, 40, 40});
    _badges[slot] = {disc, Stretch(ShadowText(App, disc, "Count", 24, Align::Center, Ink))};
}

void CoringaScreen::BuildPicker(Color dimmer) {
    using namespace CoringaCardUi;
    _picker = TableCard(App, Stage, "Picker", {900, 620}, dimmer);
    _picker.DisplayText("Title", 54, Gold, {0, 24, 900, 70}).SetText("ESCOLHA A COR");
    _picker.CardText("Body", 28, kPaleBlue, {0, 96, 900, 40}).SetText("O próximo jogador precisa seguir esta cor");
    for (int color = 0; color < Count(Main); ++color) {
        // A grid of two columns with gaps of 20. Colour 3 is column 1, row 1, so its corner is {70
        // + 390, 160 + 200} = {460, 360}.
        const Rect area{70 + 390 * (color % 2), 160 + 200 * (color / 2), 370, 180};
        Button& button = _picker.CardButton(Text::Upper(ColorNames[color]), Main[color], 40, area,
                                            [this, color] { ChooseColor(color); });
        button.Caption().SetAlign(Align::LowerCenter).SetColor(kWhite);
        Place(App.Img(button, "Shape", Shape(color)), {145, 14, 80, 80});
    }
    // Drops the pending joker without sending anything, so the card stays in the hand.
    _picker.CardButton("CANCELAR", Dusk, 32, {300, 548, 300, 60}, [this] { ClosePicker(); });
}

}  // namespace Devaze::Game
