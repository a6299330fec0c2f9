/*
 * Builds a scroll view with one content node inside it, whose height is set again as rows come and
 * go.
 */
#include "ui/kit/ScrollList.h"

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

ScrollList::ScrollList(Node& parent, Rect area) {
    constexpr ScrollOptions kFeel{.elasticity = 0.08f, .deceleration = 0.12f, .wheelStep = 40};
    View = Place(parent.Add<ScrollView>("ListView", kFeel), area);
    Content = Place(View->Content(), {0, 0, area.width, area.height});
}

void ScrollList::SetHeight(float contentHeight, bool resetScroll) const {
    // A short list still fills the view: 200 units of rows in a view 600 high give a content 600
    // high.
    Content->SetSize({View->Width(), std::max(contentHeight, View->Height())});
    if (resetScroll) View->SetProgress(0);
}

}  // namespace Devaze::Game
