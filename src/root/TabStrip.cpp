/*
 * Builds one button per label, each a step further along x, and recolours them all whenever
 * another is lit.
 */
#include "root/TabStrip.h"

namespace Devaze::Game {

TabStrip::TabStrip(const UiKit& app, Node& parent, const std::vector<std::string>& labels, const Layout& layout,
                   const std::function<void(int)>& tapped)
    : _lit(layout.lit), _unlit(layout.unlit) {
    Rect area = layout.first;
    for (int i = 0; i < Count(labels); ++i, area.x += layout.step) {
        Button& tab = Place(app.Btn(parent, labels[i], _unlit, layout.fontSize), area);
        // The handler outlives this constructor, so it copies the callback and the index.
        _buttons.emplace_back(tab.OnClick([tapped, i] { tapped(i); }));
    }
    Light(0);
}

void TabStrip::Light(int index) const {
    for (int i = 0; i < Count(_buttons); ++i) Lux::Recolor(_buttons[i], i == index ? _lit : _unlit);
}

}  // namespace Devaze::Game
