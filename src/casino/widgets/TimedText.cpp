/*
 * Shows a text and hides its root once a deadline has passed. The deadline lives in a behaviour
 * attached to that root, and a new text overwrites it, so time left from the previous one neither
 * adds up nor cuts the new one short.
 */
#include "casino/widgets/TimedText.h"

#include "casino/widgets/CasinoText.h"
#include "platform/core/Clock.h"

namespace Devaze::Game {

class TimedText::Timer : public Behaviour {
public:
    void Tick() override {
        if (Clock::Now() > Until) Owner().Hide();
    }

    double Until = 0;
};

TimedText::TimedText(Node& root, Label& text) : Root(root), Text(text), _timer(&root.Attach<Timer>()) {
    Hide();
}

TimedText TimedText::Bubble(UiKit& app, Node& parent, std::string_view name, Rect area, int fontSize) {
    Image& panel = Place(CasinoUi::FramePanel(app, parent, name), area);
    return {panel, Stretch(ShadowText(app, panel, "Text", fontSize))};
}

void TimedText::Show(std::string_view text, double seconds) {
    Text->SetText(text);
    Root->Show();
    _timer->Until = Clock::Now() + seconds;
}

}  // namespace Devaze::Game
