#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Testing {

/// A contact sheet: captioned pictures in rows on the app's backdrop. Keep it alive with `ui.Keep<Sheet>(title)`.
class Sheet : public Game::UiKit {
public:
    explicit Sheet(std::string_view title);

    /// An empty cell of that size after the last one, starting a new row when this one is full.
    Platform::Node& Cell(std::string_view caption, Platform::Vec2 size);
    /// A cell filled by the sprite.
    Platform::Image& Add(std::string_view caption, Platform::Sprite sprite, Platform::Vec2 size);
    void NewRow();

private:
    Platform::Ref<Platform::Node> _stage;
    Platform::Vec2 _next;
    float _rowHeight = 0;
};

}  // namespace Devaze::Testing
