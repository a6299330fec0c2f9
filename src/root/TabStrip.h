#pragma once

#include <functional>

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A row of buttons of which one is lit.
class TabStrip {
public:
    struct Layout {
        Rect first;  ///< the place of the first button
        float step = 0;
        int fontSize = 0;
        Color lit = kAmber;
        Color unlit = kSteel;
    };

    TabStrip() = default;
    /// The first tab starts lit. A tap only reports the tab's index; the owner then calls `Light`.
    TabStrip(const UiKit& app, Node& parent, const std::vector<std::string>& labels, const Layout& layout,
             const std::function<void(int)>& tapped);

    void Light(int index) const;
    Button& operator[](int index) const { return _buttons.at(index); }

private:
    std::vector<Ref<Button>> _buttons;
    Color _lit;
    Color _unlit;
};

}  // namespace Devaze::Game
