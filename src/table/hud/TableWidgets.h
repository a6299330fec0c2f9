#pragma once

#include "ui/kit/UiKit.h"

/// The widgets of the poker table's canvas, and the ways they are placed. Here y runs up.
namespace Devaze::Game::TableWidgets {

/// A rectangle as fractions of its parent.
struct Fractions {
    float x0 = 0;
    float y0 = 0;
    float x1 = 1;
    float y1 = 1;
};

/// The bars along the bottom edge.
inline constexpr float BarY = 14, BarH = 96;
inline constexpr float kBarLeft = 0.065f, kBarRight = 0.935f;
/// What the event overlays cover: all but the top buttons.
inline constexpr Fractions kBelowTopBar{0, 0, 1, 980.f / 1080};

inline constexpr Color kPrizeGreen{0.55f, 0.95f, 0.6f};
inline constexpr Color kNeutralButton{0.3f, 0.34f, 0.42f};

template <std::derived_from<Node> T>
T& Frac(T& node, Fractions area, Insets insets = {}) {
    node.Span({area.x0, area.y0}, {area.x1, area.y1}, insets);
    return node;
}

/// From the parent's bottom-left corner.
template <std::derived_from<Node> T>
T& Slot(T& node, Rect area) {
    node.Pin(Anchor::BottomLeft, area.Min(), area.Size());
    return node;
}

/// Along the bottom edge, between two fractions of the width.
template <std::derived_from<Node> T>
T& Bar(T& node, float left = kBarLeft, float right = kBarRight) {
    return Frac(node, {left, 0, right, 0}, {.bottom = BarY, .top = -(BarY + BarH)});
}

/// White, in the body font.
Label& MakeText(Node& parent, std::string_view name, int size, Align align = Align::Center);
Label& MakeBoldText(Node& parent, std::string_view name, int size, Color color = kWhite, Align align = Align::Center);
/// Bold, over a part of its parent.
Label& FracText(Node& parent, std::string_view name, int size, Fractions area, Color color = kWhite,
                Align align = Align::Center);
/// Bold, and as large as fits its parent less the insets.
Label& FitText(Node& parent, std::string_view name, int minSize, int maxSize, Color color, Insets insets = {});

/// Navy in a thin gold frame.
Image& MakePanel(Node& parent, std::string_view name);
/// A hidden sheet of that colour, which stops taps.
Image& MakeVeil(Node& parent, std::string_view name, Color color, Fractions area = kBelowTopBar);

/// Buttons are named after their label, and click.
Button& MakeActionButton(Node& parent, std::string_view label, int fontSize, Lux::Metal metal = Lux::Metal::Royal);
Button& MakeButton(Node& parent, std::string_view label, int fontSize, Color color);
/// An action button in a bar, between two fractions of its width.
Button& BarButton(Node& bar, std::string_view label, Lux::Metal metal, float left, float right);

}  // namespace Devaze::Game::TableWidgets
