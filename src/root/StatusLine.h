#pragma once

#include "platform/widgets/Label.h"
#include "ui/kit/Palette.h"

namespace Devaze::Game {

/// The line on which a panel says how its operation goes, in a colour for each outcome.
class StatusLine {
public:
    struct Colors {
        Color working = kStatusWorking;
        Color error = kStatusError;
        Color done = kStatusDone;
    };

    StatusLine() = default;
    StatusLine(Label& label) : _label(label) {}
    StatusLine(Label& label, Colors colors) : _label(label), _colors(colors) {}

    void Working(std::string_view text) const { Show(text, _colors.working); }
    void Fail(std::string_view text) const { Show(text, _colors.error); }
    void Done(std::string_view text) const { Show(text, _colors.done); }
    void Show(std::string_view text, Color color) const { _label->SetText(text).SetColor(color); }
    void Clear() const { _label->SetText(""); }

private:
    Ref<Label> _label;
    Colors _colors;
};

}  // namespace Devaze::Game
