#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Input.h"

namespace Devaze::Platform {

/// A box to type in. Its owner adds and styles two labels inside it, and hands them over with `SetLabels`.
class InputField : public Control {
public:
    enum class Content { Standard, Alphanumeric, Email, Password, Digits };

    InputField();

    /// `text` shows what is typed, clipped to its rectangle; `placeholder` shows while nothing is.
    InputField& SetLabels(Label& text, Label& placeholder);
    Label& Placeholder() const { return _placeholder; }

    const std::string& Text() const { return _text; }
    /// Filtered and cut like typed text. Raises `Changed` when it differs.
    InputField& SetText(std::string_view text);
    InputField& SetContent(Content content);
    /// In UTF-16 units; 0 for none.
    InputField& SetLimit(int length);
    /// With several lines the text wraps, and Return starts a new line.
    InputField& SetMultiline(bool multiline = true);

    bool IsFocused() const { return Focused() == this; }
    /// Puts the caret at the end. A field that is hidden or disabled cannot have the focus.
    void Focus();
    void Unfocus();
    /// The field that has the focus, or null.
    static InputField* Focused();

    /// What the keyboard does to the field. The text replaces the selection.
    void Type(std::string_view text);
    void Press(Key key, bool shift);

    Event<std::string> Changed;
    /// Return was pressed in a single-line field, which has just lost the focus.
    Event<std::string> Submitted;

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }
    void OnDisabled() override { Unfocus(); }
    void OnHidden() override;

    /// Replaces the characters from `begin` up to `end` with as much of the text as the field accepts.
    void Replace(int begin, int end, std::string_view text);
    void Erase(int direction);
    bool CopySelection() const;
    void MoveCaret(int character, bool extendSelection);
    int CaretAfter(Key key, bool extendSelection) const;
    int CharacterCount() const;
    int SelectionBegin() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }

    void RefreshLabels();
    void Blink();
    int CaretNear(Vec2 point) const;
    void ScrollToCaret(const TextLayout& layout, Vec2 box);
    void PaintText(const Painting& painting);
    void PaintSelection(const TextLayout& layout, const Painting& painting) const;

    std::string _text;
    Content _content = Content::Standard;
    int _limit = 0;
    bool _multiline = false;

    /// Indexes of characters. What lies between the two is selected.
    int _caret = 0;
    int _anchor = 0;

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Vec2 _scroll{};  ///< how far the text is shifted to keep the caret in sight
    double _caretMovedAt = 0;
    bool _caretLit = false;
};

}  // namespace Devaze::Platform
