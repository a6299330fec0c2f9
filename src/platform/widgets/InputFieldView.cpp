/*
 * Draws an input field and maps pointer positions to caret positions. SetLabels installs a hook in
 * the text label, so painting that label runs PaintText here: it lays out the text, scrolls the
 * caret into sight, then draws selection, text and caret inside a clip. The same scroll is
 * subtracted when a press or drag is turned into a caret position.
 */
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Pose.h"

namespace Devaze::Platform {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1.1;
constexpr Color kSelectionColor{0.4f, 0.62f, 1, 0.5f};

/// The shift nearest to the present one that keeps `caret` inside 0..`box`, and leaves no gap beside a long text.
float ShiftToShow(float shift, Vec2 caret, Vec2 text, float box) {
    shift = Clamp(shift, std::min(0.f, box - text[1]), std::max(0.f, -text[0]));
    // Runs last, so showing the caret wins over filling the box. With a box of 100, text from 0 to
    // 250 and a caret at 200, the shift is first held to -150..0 and then to -200..-100, so 0
    // becomes -100.
    return Clamp(shift, -caret[0], box - caret[1]);
}

Vec2 SpanOf(Rect rect, int axis) {
    return {rect.Min()[axis], rect.Max()[axis]};
}

}  // namespace

InputField& InputField::SetLabels(Label& text, Label& placeholder) {
    if (_label) _label->_paintInstead = nullptr;
    _label = text;
    _placeholder = placeholder;
    // The label may outlive the field, so the hook holds a Ref and paints nothing once the field
    // is gone.
    text._paintInstead = [self = Ref(*this)](const Painting& painting) {
        if (self) self->PaintText(painting);
    };
    RefreshLabels();
    return *this;
}

void InputField::RefreshLabels() {
    if (_placeholder) _placeholder->SetVisible(_text.empty());
    if (!_label) return;
    _label->SetMarkup(false).SetTruncate(false).SetWrap(_multiline);
    // One bullet for each character keeps caret positions the same in the masked text.
    _label->SetText(_content == Content::Password ? Text::Encode(std::u32string(CharacterCount(), U'•')) : _text);
}

void InputField::Blink() {
    if (IsFocused()) Change(_caretLit, std::fmod(Clock::Unscaled() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

int InputField::CaretNear(Vec2 point) const {
    if (!_label) return CharacterCount();
    return _label->Layout().CaretNear(_label->FromScreen(point) - _label->LocalRect().Min() - _scroll);
}

void InputField::OnPress(Vec2 point) {
    Focus();
    MoveCaret(CaretNear(point), false);
}

void InputField::OnDrag(Vec2 point) {
    // The anchor stays where OnPress put it, so the selection spans from there to the pointer.
    if (IsFocused()) MoveCaret(CaretNear(point), true);
}

// One line scrolls sideways, several scroll up and down. Without the focus the text shows its beginning.
void InputField::ScrollToCaret(const TextLayout& layout, Vec2 box) {
    const int axis = _multiline ? 1 : 0;
    const Rect caret = layout.CaretAt(IsFocused() ? _caret : 0);
    const Rect text = _label->TextRectIn({0, 0, box.x, box.y});
    const float shift = ShiftToShow(_scroll[axis], SpanOf(caret, axis), SpanOf(text, axis), box[axis]);
    _scroll = {};
    _scroll[axis] = shift;
}

void InputField::PaintText(const Painting& painting) {
    const Rect rect = painting.pose.rect;
    if (_text.empty() && !IsFocused()) return;
    const TextLayout& layout = _label->LayoutIn(rect.Size());
    ScrollToCaret(layout, rect.Size());

    // The clip reaches half a caret width further on both sides, so that a caret at the edge is
    // drawn whole.
    const Painting scrolled{painting.list, painting.pose.Shifted(_scroll), painting.alpha,
                            painting.ClipTo(Inflated(rect, {kCaretWidth / 2, 0}))};
    painting.list.SetClip(scrolled.clip);
    if (IsFocused()) PaintSelection(layout, scrolled);
    _label->PaintText(scrolled);
    if (IsFocused() && _caretLit && _anchor == _caret) {
        painting.list.AddQuad(nullptr, painting.Faded(_label->GetColor()), scrolled.pose.Shifted(rect.Min()).placement,
                              Inflated(layout.CaretAt(_caret), {kCaretWidth / 2, 0}));
    }
    painting.list.SetClip(painting.clip);
}

void InputField::PaintSelection(const TextLayout& layout, const Painting& painting) const {
    const Placement placement = painting.pose.Shifted(painting.pose.rect.Min()).placement;
    // Draws one band for each line touched. With positions 1 to 4 selected and 3 starting a new
    // line, the bands run from 1 to 2 and from 3 to 4.
    for (int next = SelectionBegin(); next < SelectionEnd();) {
        Rect band = layout.CaretAt(next);
        for (++next; next <= SelectionEnd() && layout.CaretAt(next).y == band.y; ++next) {
            band.width = layout.CaretAt(next).x - band.x;
        }
        painting.list.AddQuad(nullptr, painting.Faded(kSelectionColor), placement, band);
    }
}

}  // namespace Devaze::Platform
