/*
 * Defines three scenes that lay out the app's interface kit for the eye: a sheet of panels,
 * shapes, suits, an input field and text styles; a sheet of buttons by colour and state; and an
 * overlay with a toast. Each builds its widgets on an object that the driver keeps, then steps or
 * waits so that frames pass before the scene's function returns.
 */
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"
#include "ui/art/Shapes.h"
#include "ui/kit/ExtraInput.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

const Scene kit("art/kit", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("KIT");
    sheet.Add("panel", Lux::Panel(), {360, 200});
    sheet.Add("highlighted", Lux::Panel(true), {360, 200});
    sheet.Add("well", Lux::Well(), {360, 200});
    sheet.Add("frame", ProcTex::NineSlice(ProcTex::PanelFrame(96, 96, 22), 30), {360, 200});
    sheet.Add("header", Lux::Header(124), {360, 156});
    // The cast walks the values 0 to 8 of Lux::Box, so a value added beyond 8 would not appear
    // here.
    for (int box = 0; box < 9; ++box) sheet.Add("box", Lux::BoxSprite(static_cast<Lux::Box>(box)), {190, 160});
    sheet.NewRow();
    sheet.Add("capsule", Lux::Capsule(), {300, 72});
    sheet.Add("pill", Lux::Pill(), {300, 48});
    sheet.Add("rounded", sheet.RoundSprite(), {200, 120});
    sheet.Add("bevel", ProcTex::NineSlice(ProcTex::RoundedRectGradient(64, 64, 22), 24), {200, 120});
    sheet.Add("ring", sheet.RingSprite(), {128, 128});
    sheet.Add("glow", ProcTex::SoftGlow(160, 40, 26, {1, 0.8, 0.3}), {160, 160});
    sheet.Add("ticket", ProcTex::TicketIcon(128, {0.82, 0.5, 0.22}), {256, 158});
    sheet.NewRow();
    for (int suit = 0; suit < 4; ++suit) sheet.Add("suit", ProcTex::Suit(suit, 128), {128, 128});
    ExtraInput::Make(sheet, sheet.Cell("field", {400, 90}), "Nome do clube", {0, 0, 400, 90}, 16);
    for (const char* role : {"Title", "Amount", "Sub", "Body"}) {
        Stretch(sheet.T(sheet.Cell(role, {280, 90}), role, 36, Align::Center, kWhite)).SetText("Ação 1.250");
    }
    ui.Step();
});

const Scene buttons("art/buttons", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("BOTÕES");
    const auto add = [&](const char* state, Color color) -> Button& {
        return Place(sheet.Btn(sheet.Cell(state, {250, 90}), "JOGAR", color, 36), {0, 0, 250, 90});
    };
    for (const bool enabled : {true, false}) {
        for (const Color color : {kAmber, kBlue, Lux::Ruby, kGreen, kSlate, kBrick, kWhite}) {
            add(enabled ? "enabled" : "disabled", color).SetEnabled(enabled);
        }
    }
    // The pointer goes down and is not lifted, so the last button is still held when the half
    // second is over.
    Input::Feed::PointerDown(add("pressed", kAmber).ScreenRect().Center());
    ui.Wait(0.5);
});

// Has nothing to refresh when opened, so OnOpen is empty; the constructor builds the one card.
struct EmptyPanel : Overlay {
    explicit EmptyPanel(UiKit& app) : Overlay(app, "Panel", "CONQUISTAS", Lux::GoldLight) {
        Place(app.Card(Stage, "Card"), {360, 200, 1200, 680});
    }
    void OnOpen() override {}
};

const Scene overlay("art/overlay-and-toast", [](UiDriver& ui) {
    UiKit& app = ui.Keep<UiKit>();
    app.ShowToast("Bônus diário: +1.000 fichas!");
    app.AddOverlay<EmptyPanel>(app).Open();
    ui.Step();
});

}  // namespace
}  // namespace Devaze::Testing
