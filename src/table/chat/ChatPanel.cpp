/*
 * Builds the chat's side panel, with header, message list, notice line and input row, and slides
 * it in and out at the right edge. `SetOpen` sets the goal, `Tick` moves `_slide` between 0
 * (hidden) and 1 (open), and `ApplyLayout` turns that into a position. The send button and the
 * field both raise `Submitted`; the panel itself sends nothing. What the player may do comes from
 * outside, through `ApplyMode`, `SetWritable` and `ShowNotice`.
 */
#include "table/chat/ChatPanel.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/widgets/Canvas.h"
#include "table/chat/ChatStyle.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

using ChatStyle::AddText;

// A full slide takes a sixth of a second.
constexpr float kSlidesPerSecond = 6;
constexpr float kSideMargin = 20, kBottomMargin = 22;
constexpr float kInputHeight = 76, kNoticeHeight = 36;
constexpr Color kErrorColor = Color::Hex(0xFF8A8A);

/// Across the panel, `y` above its bottom edge.
void PlaceStrip(Node& node, float y, float height) {
    // Both anchors lie on the bottom edge and insets count inwards, so the top one is negative to
    // reach upwards. The input row, at 22 and 76 high, gets -98.
    node.Span(Anchor::BottomLeft, Anchor::BottomRight, {kSideMargin, y, kSideMargin, -(y + height)});
}

}  // namespace

ChatPanel::ChatPanel(Node& parent, Frame frame)
    : _frame(frame),
      _root(parent.Add<Image>("ChatPanel").SetSprite(Lux::Panel())),
      _list(_root),
      _notice(AddText(_root, "Notice", LuxFonts::BodyBold(), 22, Align::Left, Lux::GoldLight).SetWrap()),
      _inputRow(_root->Add("InputRow")) {
    _root->SetTakesTaps(true);
    _root->SetAnchors(Anchor::BottomRight, Anchor::TopRight);
    _root->SetPivot(Anchor::Right);
    PlaceStrip(_inputRow, kBottomMargin, kInputHeight);
    BuildHeader();
    BuildField();
    BuildSendButton();
    ApplyMode(true);
    ApplyLayout();
}

void ChatPanel::BuildHeader() {
    Label& title = AddText(_root, "Title", LuxFonts::CondBold(), 30, Align::Left, Lux::GoldLight);
    title.SetText("CHAT DA MESA").Span(Anchor::TopLeft, Anchor::TopRight, {26, -58, 90, 10});

    const Sprite icon = IconArt::Get("acao_fechar");
    Button& close = _root->Add<Button>("Close").OnClick([this] { SetOpen(false, false); });
    close.SetSprite(icon).SetKeepAspect().SetAlpha(icon ? 1 : 0.3f).Pin(Anchor::TopRight, {-16, -10}, {48, 48});
    // Without the icon the button is only a faint plate, so a text cross marks it.
    if (!icon) Stretch(AddText(close, "Cross", LuxFonts::Body(), 44, Align::Center, kWhite)).SetText("×");
}

void ChatPanel::BuildField() {
    // The right inset keeps typed text clear of the counter, which starts 80 units from the
    // field's right edge.
    constexpr Insets kTextInsets{.left = 18, .right = 84};
    // Leaves 150 units for the send button, which is 138 wide, and so a gap of 12.
    _field = Stretch(_inputRow->Add<InputField>("Field"), {.right = 150});
    _field->SetSprite(Lux::Well());

    Label& text = AddText(_field, "Text", LuxFonts::Body(), 26, Align::Left, kWhite);
    Label& hint = AddText(_field, "Placeholder", LuxFonts::Body(), 26, Align::Left, kWhite.WithAlpha(0.45f));
    _field->SetLabels(Stretch(text, kTextInsets), Stretch(hint.SetText("Escreva aqui..."), kTextInsets))
        .SetLimit(MaxLen);
    _field->Submitted.Add([this](const std::string&) { Submitted.Raise(); });

    Label& counter = AddText(_field, "Counter", LuxFonts::Cond(), 18, Align::Right, kWhite.WithAlpha(0.5f));
    counter.Span(Anchor::BottomRight, Anchor::TopRight, {.left = -80, .right = 14});
    const auto count = [label = Ref(counter)](const std::string& typed) {
        label->SetText(fmt::format("{}/{}", Text::Length(typed), MaxLen));
    };
    // Fills in the counter at once, as `Changed` has not been raised yet.
    count("");
    _field->Changed.Add(count);
}

void ChatPanel::BuildSendButton() {
    _send = _inputRow->Add<Button>("Enviar").OnClick([this] { Submitted.Raise(); });
    _send->SetSprite(Lux::Button(Lux::Metal::Gold)).Span(Anchor::BottomRight, Anchor::TopRight, {.left = -138});
    _send->SetTints({.pressed{0.72f, 0.72f, 0.72f}, .disabled{0.5f, 0.5f, 0.52f}});

    Label& caption = AddText(_send, "Label", LuxFonts::CondBold(), 26, Align::Center, Lux::GoldInk);
    Stretch(caption, {.left = 6, .bottom = 6, .right = 6}).SetBestFit(14, 26).SetWrap().SetText("Enviar");
}

void ChatPanel::SetOpen(bool open, bool instant) {
    _open = open;
    if (!open) _field->Unfocus();
    // Without `instant` the slide stays where it is and `Tick` carries it on, so reversing halfway
    // does not jump.
    if (instant) _slide = open ? 1 : 0;
    // Also switches the root on when opening. `Tick` returns early while the root is inactive, so
    // without this call the panel would never start to slide in.
    ApplyLayout();
}

bool ChatPanel::Contains(Vec2 screenPoint) const {
    // A panel that is still sliding out no longer claims the point.
    return _open && _root->IsShown() && _root->ScreenRect().Contains(screenPoint);
}

void ChatPanel::Tick() {
    if (!_root->IsActive()) return;
    _slide = MoveTowards(_slide, _open ? 1 : 0, kSlidesPerSecond * Clock::UnscaledDelta());
    // Runs on every tick, not just during the slide, so that the panel follows a phone's keyboard
    // as it comes and goes.
    ApplyLayout();
    if (!_open) return;

    _list.Tick();
    // Passes the phone keyboard's done key on as Return, so the field handles both in the same
    // way.
    if (_field->IsFocused() && Device::Current().Keyboard.done) _field->Press(Key::Return, false);
}

void ChatPanel::ApplyMode(bool speak) const {
    // 104 is the input row's top edge, 22 + 76, plus a gap of 6. Without the row the notice drops
    // to the bottom margin, and the list below grows by the same 82 units.
    const float noticeY = speak ? 104 : kBottomMargin;
    _inputRow->SetActive(speak);
    PlaceStrip(_notice, noticeY, kNoticeHeight);
    _list.SetArea({kSideMargin, noticeY + 40, kSideMargin, 68});
}

void ChatPanel::SetWritable(bool writable) const {
    _field->SetEnabled(writable);
    _send->SetEnabled(writable);
}

void ChatPanel::ShowNotice(const ChatNotice& notice) const {
    _notice->SetText(notice.text).SetColor(notice.error ? kErrorColor : Lux::GoldLight);
}

void ChatPanel::OfferFocus() const {
    // On a phone, focus would bring up the keyboard before the player asked for it.
    if (!Device::Current().Facts.isMobile) _field->Focus();
}

void ChatPanel::ApplyLayout() const {
    const float rest = 1 - _slide;
    // Open, the right edge lies `_frame.right` inside the parent; closed, the whole panel lies 40
    // units outside it. Cubing the rest makes it fast at first and slow at the end when opening:
    // at half the slide only an eighth of the way is left.
    const float right = rest * rest * rest * (_frame.width + _frame.right + 40) - _frame.right;
    _root->SetOffsets({right - _frame.width, _frame.bottom + KeyboardLift()}, {right, -_frame.top});
    // Stays active while it slides out, and is switched off once `_slide` reaches 0.
    _root->SetActive(_open || _slide > 0);
}

// How far the bottom edge rises to keep the field above a phone's keyboard.
float ChatPanel::KeyboardLift() const {
    const Device& device = Device::Current();
    if (!device.Facts.isMobile || !_field->IsFocused()) return 0;
    if (!device.Keyboard.visible || device.Keyboard.height <= 0) return 0;
    const float scale = _root->OwnCanvas()->ScaleFactor();
    // The keyboard's height is divided by the canvas scale, and the frame's own bottom gap is
    // taken off. A height of 600 at scale 2 with a gap of 20 gives 300 - 20 + 12 = 292, which puts
    // the panel 12 units above the keyboard.
    return std::max(0.f, device.Keyboard.height / (scale > 0 ? scale : 1) - _frame.bottom + 12);
}

}  // namespace Devaze::Game
