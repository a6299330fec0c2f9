/*
 * Lets the player set a raise with a slider, presets or single steps, and shows the amount beside
 * the handle. The slider holds the amount; presets and steps only set its value, with limits and
 * sums taken from the stored turn. Each change of the slider runs UpdateRaiseLabel, which rewrites
 * the labels, moves the tag and raises Changed for the owner. SetTurn has to supply the range and
 * the turn before the controls mean anything.
 */
#include "table/hud/RaisePanel.h"

#include <fmt/core.h>

#include "table/TableStyle.h"
#include "table/hud/TableWidgets.h"
#include "ui/Formats.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/ChipSet.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

constexpr Rect kSliderArea{196, 150, 92, 470};
constexpr float kTrackWidth = 40;
constexpr float kHandleHeight = 60;
constexpr Vec2 kTagSize{150, 58};

std::string_view PresetLabel(Turn::Preset preset, bool omaha) {
    constexpr std::array<std::string_view, 5> kLabels{"MÍNIMO", "MEIO POTE", "¾ POTE", "POTE", "APOSTAR TUDO"};
    // The labels are indexed by preset, so they must keep the order of Turn::Preset. In Omaha the
    // last one names the pot as the limit instead of offering everything.
    return omaha && preset == Turn::Preset::Maximum ? "MÁXIMO (POTE)" : kLabels[static_cast<int>(preset)];
}

Slider& MakeSliderV(const UiKit& kit, Node& parent) {
    Slider& slider = Slot(parent.Add<Slider>("Slider"), kSliderArea);
    slider.SetColor(kClear);  // the whole width takes the finger, though the track is narrower

    // This leaves (92 - 40) / 2 = 26 units free on each side of the track.
    const Insets besideTrack = Insets::Sides((kSliderArea.width - kTrackWidth) / 2);
    Image& track = Stretch(kit.Img(slider, "Track", {0.02f, 0.04f, 0.13f, 0.95f}, true), besideTrack);
    Image& fill = Stretch(kit.Img(track, "Fill", {0.92f, 0.72f, 0.22f}, true));

    const TexturePtr face = ProcTex::RoundedRect(64, 64, 14, {0.95f, 0.76f, 0.24f}, {0.62f, 0.42f, 0.08f}, 3);
    // The inset of half a handle, 30 units at each end, keeps the whole handle inside the slider
    // at both limits.
    Node& handleArea = Stretch(slider.Add("HandleArea"), Insets::Sides(0, kHandleHeight / 2));
    Image& handle = Stretch(kit.Img(handleArea, "Handle", ProcTex::NineSlice(face, 16)));
    handle.SetSize({0, kHandleHeight});
    for (const float middle : {0.32f, 0.5f, 0.68f}) {
        Frac(kit.Img(handle, "Grip", {0.4f, 0.26f, 0.04f, 0.9f}), {0.18f, middle - 0.035f, 0.82f, middle + 0.035f});
    }

    slider.SetParts(fill, handle);
    return slider;
}

}  // namespace

RaisePanel::RaisePanel(const UiKit& kit, Node& parent) : _raiseRow(parent.Add("RaisePanel")) {
    _raiseRow->Pin(Anchor::BottomRight, {-24, 186}, {570, 724});
    _raiseRow->Hide();
    BuildAmountBox(kit);
    BuildShortcuts();
}

void RaisePanel::BuildAmountBox(const UiKit& kit) {
    Image& box = Slot(MakePanel(_raiseRow, "Amount"), {250, 0, 320, 724});
    box.SetTakesTaps(true);

    Slot(kit.Img(box, "MaxIcon", ChipSet::SpriteAt(9, 96, true)), {22, 640, 46, 46});
    _raiseMax = Slot(MakeBoldText(box, "Max", 46, kWhite, Align::Left), {78, 628, 230, 70});

    _raiseSlider = MakeSliderV(kit, box);
    _raiseSlider->Changed.Add([this](int) { UpdateRaiseLabel(); });
    Slot(kit.Img(box, "Ticks", ProcTex::Ticks(36, 430, 12)), {224, 170, 36, 430});

    _raiseTag = kit.Img(box, "Tag", Lux::Button(Lux::Metal::Gold));
    _raiseTagText = Stretch(MakeBoldText(_raiseTag, "Text", 32, Lux::GoldInk));
    _raiseValue = Slot(MakeBoldText(box, "Value", 50, TableStyle::Gold), {10, 28, 300, 80});
}

void RaisePanel::BuildShortcuts() {
    for (int kind = 0; kind < Count(_quickBtns); ++kind) {
        const auto preset = static_cast<Turn::Preset>(kind);
        // Each button is 78 high and starts 86 above the one before, which leaves a gap of 8. The
        // fifth ends at 278 + 344 + 78 = 700, within the row's 724.
        Button& button =
            Slot(MakeActionButton(_raiseRow, PresetLabel(preset, false), 26), {0, 278 + 86 * kind, 232, 78});
        button.Caption().SetMarkup();
        _quickBtns[kind] = button.OnClick([this, preset] { QuickBet(preset); });
    }
    for (const int direction : {-1, 1}) {
        Slot(MakeActionButton(_raiseRow, direction < 0 ? "-" : "+", 46), {direction < 0 ? 0 : 120, 200, 112, 76})
            .OnClick([this, direction] { StepRaise(direction); });
    }
    Slot(MakeActionButton(_raiseRow, "Cancelar", 28), {0, 118, 232, 74}).OnClick([this] { SetOpen(false); });
}

void RaisePanel::SetTurn(const Turn& turn, bool restart) {
    // The presets and steps compute from this stored turn when they are clicked later.
    _turn = turn;
    _raiseSlider->SetRange(turn.Legal.minRaiseTo, turn.Legal.maxRaiseTo);
    // The new range must be in place before its minimum is set. The event is held back because
    // UpdateRaiseLabel runs below anyway, once the captions are up to date.
    if (restart) _raiseSlider->SetValueWithoutEvent(turn.Legal.minRaiseTo);

    _raiseMax->SetText(CasinoUi::Short(_raiseSlider->Max()));
    for (int kind = 0; kind < Count(_quickBtns); ++kind) {
        const auto preset = static_cast<Turn::Preset>(kind);
        _quickBtns[kind]->SetText(fmt::format("<size=26>{}</size>\n<size=21>{}</size>", PresetLabel(preset, turn.Omaha),
                                              CasinoUi::Short(turn.QuickAmount(preset))));
    }
    UpdateRaiseLabel();
}

void RaisePanel::SetOpen(bool open) {
    _raiseRow->SetActive(open);
    Changed.Raise();
}

void RaisePanel::UpdateRaiseLabel() {
    _raiseValue->SetText(PageStyle::Chips(Amount()));
    _raiseTagText->SetText(CasinoUi::Short(Amount()));

    const float travelled = InverseLerp(_raiseSlider->Min(), _raiseSlider->Max(), Amount());
    // This repeats the handle's own travel, so it must change along with the slider's layout.
    // Halfway through the range the middle is at 150 + 30 + 410 * 0.5 = 385, and the tag, 58 high,
    // starts at 356.
    const float handleMiddle = kSliderArea.y + kHandleHeight / 2 + (kSliderArea.height - kHandleHeight) * travelled;
    Slot(*_raiseTag, {18, handleMiddle - kTagSize.y / 2, kTagSize.x, kTagSize.y});
    Changed.Raise();
}

}  // namespace Devaze::Game
