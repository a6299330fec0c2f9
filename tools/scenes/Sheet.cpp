/*
 * Lays out captioned cells from left to right and wraps them into rows. _next holds the top left
 * corner of the coming cell and _rowHeight the tallest cell of the current row so far. Cell
 * advances both, and NewRow turns them into the start of the next row.
 */
#include "tools/scenes/Sheet.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

constexpr float kMargin = 30;
constexpr float kGap = 12;
constexpr float kTitleHeight = 64;
constexpr float kCaptionHeight = 24;

}  // namespace

Sheet::Sheet(std::string_view title) : _stage(Backdrop(CanvasRoot(), "Sheet").stage), _next(kMargin, kTitleHeight) {
    Place(T(_stage, "Title", 32, Align::Center, Lux::GoldLight), {0, 0, StageW, kTitleHeight}).SetText(title);
}

Node& Sheet::Cell(std::string_view caption, Vec2 size) {
    // A cell wider than the whole row still gets placed, and runs past the margin.
    if (_next.x + size.x > StageW - kMargin) NewRow();
    const Rect area{_next.x, _next.y, size.x, size.y};
    Place(T(_stage, "Sub", 17, Align::Center, Lux::Ink), {area.x, area.Max().y, size.x, kCaptionHeight})
        .SetText(caption);

    _next.x += size.x + kGap;
    // A captioned cell 210 high counts as 234, so the next row starts 246 lower.
    _rowHeight = std::max(_rowHeight, size.y + (caption.empty() ? 0 : kCaptionHeight));
    return Place(_stage->Add("Cell"), area);
}

Image& Sheet::Add(std::string_view caption, Sprite sprite, Vec2 size) {
    return Stretch(Img(Cell(caption, size), "Picture", std::move(sprite)));
}

void Sheet::NewRow() {
    _next = {kMargin, _next.y + _rowHeight + kGap};
    _rowHeight = 0;
}

}  // namespace Devaze::Testing
