#pragma once

#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"

/// Widgets without the app's style, for the platform's own tests and scenes. A rectangle counts from the parent's
/// top-left corner, y downward.
namespace Devaze::Testing::Plain {

using namespace Platform;

inline constexpr Color kPage = Color::Hex(0x141B2E);
inline constexpr Color kPanel = Color::Hex(0x26314F);
inline constexpr Color kBlue = Color::Hex(0x3B6FD4);
inline constexpr Color kGold = Color::Hex(0xE8B93C);
inline constexpr float kRowHeight = 80;

template <class T = Node, class... Args>
T& Add(Node& parent, std::string_view name, Rect rect, Args&&... args) {
    T& node = parent.Add<T>(name, std::forward<Args>(args)...);
    node.Pin(Anchor::TopLeft, {rect.x, -rect.y}, rect.Size());
    return node;
}

/// Opaque, over the whole parent, and taking taps.
Image& AddPage(Node& parent);
Image& AddBox(Node& parent, Rect rect, Color color = kPanel);
Label& AddLabel(Node& parent, std::string_view text, Rect rect, int size = 30);
Button& AddButton(Node& parent, std::string_view text, Rect rect);
InputField& AddField(Node& parent, std::string_view placeholder, Rect rect);
/// The handle is 60 high, so it travels 60 less than the slider's height.
Slider& AddSlider(Node& parent, Rect rect);
/// Buttons "Linha 1", "Linha 2"…, one every `kRowHeight` in a vertical list and every 200 in a horizontal one.
ScrollView& AddList(Node& parent, Rect rect, int rows, ScrollOptions options = {});

}  // namespace Devaze::Testing::Plain
