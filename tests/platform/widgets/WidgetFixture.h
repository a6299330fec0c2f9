#pragma once

#include <gmock/gmock.h>

#include "platform/gfx/DrawList.h"
#include "platform/host/Frame.h"
#include "support/ExpectedLog.h"
#include "support/ui/PlainWidgets.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Testing {

using namespace Plain;
using testing::ElementsAre;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Writes what it hears into a journal, as "name:event".
class Spy : public Behaviour {
public:
    explicit Spy(Journal& journal) : _journal(journal) {}

    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnPointerDown(Vec2) override { Note("down"); }
    void OnPointerUp(Vec2) override { Note("up"); }
    void OnPointerLeave() override { Note("leave"); }

private:
    void Note(const char* event) { _journal.push_back(Owner().Name() + ":" + event); }

    Journal& _journal;
};

class WidgetFixture : public testing::Test {
protected:
    /// The screen point that lies that far from the top-left corner.
    static Vec2 At(float x, float y) { return {x, 1080 - y}; }

    /// What was heard since the last call.
    Journal Heard() { return std::exchange(journal, {}); }
    Button& NoteClicks(Button& button) {
        return button.OnClick([this, name = button.Name()] { journal.push_back(name + ":click"); });
    }
    /// Whether anything asked for a new frame since the last call.
    bool Redrawn() { return Frame::Draw(drawn); }

    Journal journal;
    DrawList drawn;
    UiDriver ui;
    Canvas& canvas = ui.Keep<Canvas>(0);
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return glm::distance(arg.Min(), Vec2(x, y)) < 0.02f && glm::distance(arg.Size(), Vec2(width, height)) < 0.02f;
}

}  // namespace Devaze::Testing
