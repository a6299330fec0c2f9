#pragma once

#include "platform/widgets/Button.h"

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
    InputField& SetCaretColor(Color color);
    InputField& SetSelectionColor(Color color);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    Event<std::string> Changed;
    /// Return was pressed in a single-line field, which has just lost the focus.
    Event<std::string> Submitted;

private:
    std::string _text;
    Ref<Label> _placeholder;
};

}  // namespace Devaze::Platform
