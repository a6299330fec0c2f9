#pragma once

#include <optional>

#include "platform/widgets/ScrollView.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The strip on which a category's cards slide, with an arrow at each end.
class CardRow {
public:
    CardRow(const UiKit& app, Node& page);

    /// Whoever fills it sets its width.
    Node& Content() const { return _cardScroll->Content(); }
    void SetShown(bool shown);
    void Rewind();
    /// Once a frame: eases towards where an arrow sent it, and shows the arrows that lead somewhere.
    void UpdateCardRow();

private:
    Button& BuildArrow(const UiKit& app, Node& page, std::string_view glyph, float x, int direction);
    void ScrollCards(int direction);
    /// How far the content has moved left, and how far it can.
    float Offset() const { return -Content().Position().x; }
    float Overflow() const { return std::max(Content().Size().x - StageW, 0.f); }

    Ref<ScrollView> _cardScroll;
    Ref<Button> _arrowLeft;
    Ref<Button> _arrowRight;
    /// An offset.
    std::optional<float> _scrollTarget;
};

}  // namespace Devaze::Game
