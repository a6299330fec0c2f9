#pragma once

#include <functional>
#include <string>

/// The widget trees' share of a frame. `Frame::Step` calls these in order.
namespace Devaze::Platform::Widgets {

void DispatchInput();
void Tick();
/// The late ticks; then the destroyed nodes are freed.
void LateTick();

/// How input fields reach the clipboard, which belongs to the host.
struct Clipboard {
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};
void SetClipboard(Clipboard clipboard);
const Clipboard& CurrentClipboard();

}  // namespace Devaze::Platform::Widgets
