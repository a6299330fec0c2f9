/*
 * Edits the text of an input field and keeps its caret, selection and focus. Typing, pasting,
 * erasing and SetText all end in Replace, which filters and cuts the new part, moves the caret,
 * refreshes the labels and raises Changed. The text is stored as UTF-8 while positions count
 * decoded characters, so slices are taken from the decoded form. One shared reference holds the
 * focused field, and hiding or disabling that field clears it.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/widgets/Widgets.h"

namespace Devaze::Platform {
namespace {

using Content = InputField::Content;

Ref<InputField> focused;

bool Accepts(Content content, char32_t character) {
    constexpr std::u32string_view kEmailSigns = U"!#$%&'*+-/=?^_`{|}~.@";
    // The bound keeps letters to ASCII, so an é is refused for Alphanumeric and Email.
    const bool plainLetterOrDigit = character < 0x80 && Text::IsLetterOrDigit(character);
    switch (content) {
        case Content::Digits: return character >= U'0' && character <= U'9';
        case Content::Alphanumeric: return plainLetterOrDigit;
        case Content::Email: return plainLetterOrDigit || kEmailSigns.find(character) != kEmailSigns.npos;
        case Content::Password: return !Text::IsControl(character);
        case Content::Standard: return !Text::IsControl(character) || character == U'\n' || character == U'\t';
    }
    return false;
}

/// What a field takes of a text that is to join what it has `kept`.
std::string Filter(std::string_view text, std::string_view kept, Content content, bool multiline) {
    std::u32string taken;
    bool hasAt = Text::Contains(kept, "@");
    for (const char32_t character : Text::Decode(text)) {
        if (!Accepts(content, character)) continue;
        // The exchange remembers that an @ was seen: with none kept, "a@b@c" becomes "a@bc".
        if (content == Content::Email && character == U'@' && std::exchange(hasAt, true)) continue;
        const bool readsAsSpace = character == U'\t' || (character == U'\n' && !multiline);
        taken += readsAsSpace ? U' ' : character;
    }
    return Text::Encode(taken);
}

}  // namespace

InputField::InputField() {
    OnTick([this] { Blink(); });
}

InputField& InputField::SetText(std::string_view text) {
    if (text != _text) Replace(0, CharacterCount(), text);
    return *this;
}

// The new kind filters later insertions and leaves the present text as it is. The labels refresh
// because Password shows bullets.
InputField& InputField::SetContent(Content content) {
    _content = content;
    RefreshLabels();
    return *this;
}

InputField& InputField::SetLimit(int length) {
    _limit = length;
    return *this;
}

InputField& InputField::SetMultiline(bool multiline) {
    _multiline = multiline;
    RefreshLabels();
    return *this;
}

InputField* InputField::Focused() {
    return focused.Get();
}

void InputField::Focus() {
    if (IsFocused() || !IsShown() || !IsEnabled()) return;
    focused = *this;
    MoveCaret(CharacterCount(), false);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    focused = {};
    Redraw();
}

void InputField::OnHidden() {
    Control::OnHidden();
    Unfocus();
}

void InputField::Type(std::string_view text) {
    // A character that the field refuses must not wipe out the selection.
    if (!Filter(text, "", _content, _multiline).empty()) Replace(SelectionBegin(), SelectionEnd(), text);
}

void InputField::Press(Key key, bool shift) {
    const Widgets::Clipboard& clipboard = Widgets::CurrentClipboard();
    switch (key) {
        case Key::Back: return Unfocus();
        case Key::Return:
            if (_multiline) return Type("\n");
            // The focus goes first, so a handler that gives it back to this field is not
            // overruled. The handler gets a copy of the text and may change the field.
            Unfocus();
            return Submitted.Raise(std::string(_text));
        case Key::Backspace: return Erase(-1);
        case Key::Delete: return Erase(1);
        case Key::SelectAll: MoveCaret(0, false); return MoveCaret(CharacterCount(), true);
        case Key::Copy: CopySelection(); return;
        case Key::Cut:
            // Erase(0) removes the selection alone. It runs only after a copy was made, so a
            // password field or a missing clipboard writer leaves the text whole.
            if (CopySelection()) Erase(0);
            return;
        case Key::Paste: return Type(clipboard.read ? clipboard.read() : "");
        default: return MoveCaret(CaretAfter(key, shift), shift);
    }
}

// Needs 0 <= begin <= end <= CharacterCount(). Replacing 1 to 3 of "abcd" with "X" gives "aXd" and
// puts the caret at 2.
void InputField::Replace(int begin, int end, std::string_view text) {
    const std::u32string characters = Text::Decode(_text);
    const std::string before = Text::Encode(characters.substr(0, begin));
    const std::string after = Text::Encode(characters.substr(end));
    std::string inserted = Filter(text, before + after, _content, _multiline);
    // What stays counts first: a limit of 10 with 8 units kept leaves 2 for the insertion.
    if (_limit > 0) inserted = Text::Cut(inserted, _limit - Text::Length(before + after));

    const std::string result = before + inserted + after;
    const bool differs = std::exchange(_text, result) != result;
    // Must follow the storing of the new text, since MoveCaret clamps to its length. It also
    // collapses the selection, whose old positions may lie past the end.
    MoveCaret(begin + Count(Text::Decode(inserted)), false);
    RefreshLabels();
    if (differs) Changed.Raise(result);
}

// The selection, or else the character on that side of the caret.
void InputField::Erase(int direction) {
    // With no selection, Erase(-1) at the start clamps to the caret itself, so an empty range is
    // replaced and Changed is not raised.
    const int other = _anchor != _caret ? _anchor : Clamp(_caret + direction, 0, CharacterCount());
    Replace(std::min(_caret, other), std::max(_caret, other), "");
}

bool InputField::CopySelection() const {
    const auto& write = Widgets::CurrentClipboard().write;
    if (_anchor == _caret || _content == Content::Password || !write) return false;
    write(Text::Encode(Text::Decode(_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
    return true;
}

// Takes positions outside the text, as CaretAfter returns -1 for Left at the start. Each move
// restarts the blink with the caret lit.
void InputField::MoveCaret(int character, bool extendSelection) {
    _caret = Clamp(character, 0, CharacterCount());
    if (!extendSelection) _anchor = _caret;
    _caretMovedAt = Clock::Unscaled();
    _caretLit = true;
    if (IsFocused()) Redraw();
}

int InputField::CaretAfter(Key key, bool extendSelection) const {
    const bool leavesSelection = _anchor != _caret && !extendSelection;
    if (key == Key::Left) return leavesSelection ? SelectionBegin() : _caret - 1;
    if (key == Key::Right) return leavesSelection ? SelectionEnd() : _caret + 1;

    const bool backwards = key == Key::Up || key == Key::Home;
    const int farEnd = backwards ? 0 : CharacterCount();
    if (!_multiline || !_label) return farEnd;

    const TextLayout& layout = _label->Layout();
    const Rect caret = layout.CaretAt(_caret);
    const float way = backwards ? -1 : 1;
    if (key == Key::Home || key == Key::End) return layout.CaretNear(caret.Center() + Vec2(way * _label->Width(), 0));

    const float linePitch = caret.height * _label->Style().lineSpacing;
    // y grows upwards: for Up, `way` is -1 and the probed point lies one line pitch higher.
    const int onNextLine = layout.CaretNear(caret.Center() - Vec2(0, way * linePitch));
    // A result on the same line means that no line follows in that direction, so the caret goes to
    // the very start or end of the text.
    return layout.CaretAt(onNextLine).y == caret.y ? farEnd : onNextLine;
}

int InputField::CharacterCount() const {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "né" has three bytes
    // and counts as 2.
    return std::ranges::count_if(_text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace Devaze::Platform
