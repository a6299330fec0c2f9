/*
 * Sets up the canvas and keeps what lies on it in step: stages scaled to the screen, one shared
 * toast and a list of overlays. A stage is fitted when it is made and remembered in a list, so
 * that a later change of canvas width or safe area can refit them all. TickKit drives this, and
 * also ends the toast and ticks the open overlays in the order they were added.
 */
#include "ui/kit/UiKit.h"

#include "platform/core/Clock.h"
#include "platform/gfx/Screen.h"
#include "platform/widgets/Canvas.h"
#include "ui/art/LuxArt.h"
#include "ui/art/Shapes.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {
namespace {

constexpr int kSortOrder = 10;
constexpr double kToastSeconds = 3.5;

// The function-local static is painted on the first call and then shared by every kit in the
// process, so a second kit costs no repaint.
TexturePtr BackdropTexture() {
    static const TexturePtr painted = ProcTex::LuxBackdrop(960, 540);
    return painted;
}

}  // namespace

UiKit::UiKit()
    : _canvas(std::make_unique<Canvas>(kSortOrder, StageH)),
      _roundSprite(ProcTex::NineSlice(ProcTex::RoundedRect(64, 64, 22, kWhite, kWhite, 0), 24)),
      _circleSprite(ProcTex::Plain(ProcTex::Circle(64, kWhite, kWhite, 0))),
      _ringSprite(ProcTex::Plain(ProcTex::Circle(128, kClear, kWhite, 9))),
      _texBackdrop(BackdropTexture()) {
    // Comes last because the toast needs the canvas as its parent and the rounded sprite for its
    // backing.
    BuildToast();
}

UiKit::~UiKit() {
    DestroyUi();
}

// A subclass may call this before the base destructor calls it again: resetting a null pointer and
// clearing an empty vector do nothing. Between the two, CanvasRoot must not be used, as it
// dereferences the canvas.
void UiKit::DestroyUi() {
    _canvas.reset();
    _overlays.clear();
}

Node& UiKit::CanvasRoot() const {
    return *_canvas;
}

Page UiKit::Backdrop(Node& parent, std::string_view name) {
    Image& page = Stretch(Img(parent, name, ProcTex::Plain(_texBackdrop)));
    page.SetTakesTaps(true);
    return {page, NewStage(page)};
}

Page UiKit::NewOverlay(std::string_view name) {
    Page page = Backdrop(*_canvas, name);
    page.root->Hide();
    return page;
}

Node& UiKit::NewStage(Node& parent) {
    Node& stage = parent.Add("Stage");
    stage.SetSize({StageW, StageH});
    Fit(stage);
    _stages.emplace_back(stage);
    return stage;
}

void UiKit::FitStages() {
    _lastCanvasW = _canvas->Width();
    _lastSafe = Screen::SafeArea();
    for (Node& stage : _stages) Fit(stage);
}

void UiKit::Fit(Node& stage) const {
    // The safe area is in pixels with y upwards, while the stage is placed in canvas units, of
    // which StageH span the screen's height. The wider side inset counts twice, which keeps the
    // stage centred horizontally.
    const Rect safe = Screen::SafeArea();
    const float unitsPerPixel = StageH / Screen::Height();
    const float side = unitsPerPixel * std::max(safe.x, Screen::Width() - safe.Max().x);
    const float bottom = unitsPerPixel * std::max(safe.y, 0.f);
    const float top = unitsPerPixel * std::max(Screen::Height() - safe.Max().y, 0.f);

    // The tighter direction decides, and the scale never exceeds 1. On a screen 1080 pixels high
    // with 54 lost at the top, the height allows 1026 / 1080 = 0.95 and the stage moves down by
    // 27.
    stage.SetScale(Clamp01(std::min((_canvas->Width() - 2 * side) / StageW, (StageH - bottom - top) / StageH)));
    stage.SetPosition({0, (bottom - top) / 2});
}

void UiKit::BuildToast() {
    // The toast lies over the bottom row of buttons on most pages, where bare text could not be read.
    _toastBacking = Img(*_canvas, "ToastBacking", Lux::Navy.WithAlpha(0.94f), true);
    _toastBacking->Hide();
    _toast = T(*_canvas, "Toast", 36, Align::Center, kStatusWorking, FontStyle::Bold);
    _toast->Pin(Anchor::Bottom, {0, 40}, {-80, 90});
    // Spreading the anchors turns the width of -80 into the canvas width less 80, so the toast
    // follows the canvas.
    _toast->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    _toast->SetWrap().SetShadow(kBlack.WithAlpha(0.8f), {0, -3}).Hide();
}

void UiKit::ShowToast(std::string_view text) {
    _toast->SetText(text).Show();
    // The text is set first because its preferred size is measured here. The width is capped at
    // the label's own, since longer text wraps.
    const Vec2 textSize{std::min(_toast->PreferredWidth(), _toast->Width()), _toast->PreferredHeight()};
    _toastBacking->Pin(Anchor::Bottom, Anchor::Center, {0, _toast->Position().y + _toast->Height() / 2},
                       textSize + Vec2(56, 28));
    _toastBacking->SetActive(!text.empty());
    BringToastToFront();
    _toastUntil = Clock::Now() + kToastSeconds;
}

void UiKit::BringToastToFront() {
    _toastBacking->BringToFront();
    _toast->BringToFront();
}

Overlay* UiKit::LastOpenOverlay() const {
    // Searches from the back, so the overlay added last wins when several are open.
    const auto last = std::find_if(_overlays.rbegin(), _overlays.rend(), std::mem_fn(&Overlay::IsOpen));
    return last == _overlays.rend() ? nullptr : last->get();
}

void UiKit::CloseOverlays() {
    for (const auto& overlay : _overlays) overlay->Close();
}

void UiKit::OverlayClosed() {
    _menuVisible = _menu && _menu->IsActive();
    _nextRefresh = Clock::Now() + 1;
}

void UiKit::TickKit() {
    // The end time starts at 0, and hiding again on later ticks changes nothing.
    if (Clock::Now() > _toastUntil) {
        _toast->Hide();
        _toastBacking->Hide();
    }
    // The remembered width starts at -1, so the first tick always fits the stages.
    if (std::abs(_canvas->Width() - _lastCanvasW) > 0.5f || Screen::SafeArea() != _lastSafe) FitStages();
    for (const auto& overlay : _overlays) {
        if (overlay->IsOpen()) Guarded([&] { overlay->Tick(); });
    }
}

}  // namespace Devaze::Game
