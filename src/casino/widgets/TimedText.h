#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A line or a bubble that hides by itself. It starts hidden, and a newer text always gets its full time.
class TimedText {
public:
    TimedText() = default;
    explicit TimedText(Label& line) : TimedText(line, line) {}
    /// A framed panel filled by a centred text.
    static TimedText Bubble(UiKit& app, Node& parent, std::string_view name, Rect area, int fontSize);

    /// For that long on the frame clock.
    void Show(std::string_view text, double seconds);
    void Hide() { Root->Hide(); }

    Ref<Node> Root;
    Ref<Label> Text;

private:
    class Timer;
    TimedText(Node& root, Label& text);

    Timer* _timer = nullptr;
};

}  // namespace Devaze::Game
