/*
 * Runs a picture's callback at once or parks it in a coroutine that checks the paint budget each
 * frame. The map holds the latest waiting call per image; replacing or erasing an entry is what
 * cancels a coroutine, which notices on its next frame.
 */
#include "ui/kit/PaintSoon.h"

#include <cstdint>
#include <map>

#include "platform/core/Task.h"
#include "platform/widgets/Ref.h"
#include "ui/art/PaintBudget.h"

namespace Devaze::Game::PaintSoon {
namespace {

/// The last call for each image that still waits. The handle tells a destroyed image from a new one at its address.
struct Waiting {
    Ref<Image> image;
    uint64_t call = 0;
};
std::map<const Image*, Waiting> waiting;
uint64_t calls = 0;

bool StillWanted(const Ref<Image>& image, const Image* address, uint64_t call) {
    const auto found = waiting.find(address);
    return image && found != waiting.end() && found->second.call == call && found->second.image == image;
}

Task<> ShowLater(Ref<Image> image, uint64_t call, std::function<void(Image&)> show) {
    const Image* address = image.Get();
    do {
        co_await NextFrame();
    } while (StillWanted(image, address, call) && !PaintBudget::HasRoom());
    if (!StillWanted(image, address, call)) {
        // Removes just this call's own entry; a newer call may have taken the slot and must keep
        // it.
        if (const auto found = waiting.find(address); found != waiting.end() && found->second.call == call) {
            waiting.erase(found);
        }
        co_return;
    }
    // Erased before the callback, so that a wait which `show` itself starts for this image
    // survives.
    waiting.erase(address);
    show(*image);
}

}  // namespace

void Show(Image& image, bool painted, std::function<void(Image&)> show) {
    Forget(image);
    if (painted || PaintBudget::HasRoom()) return show(image);
    // Nothing here unhides the image, so that is up to `show`.
    image.Hide();
    const uint64_t call = ++calls;
    waiting[&image] = {Ref<Image>(image), call};
    ShowLater(Ref<Image>(image), call, std::move(show));
}

void Forget(const Image& image) {
    waiting.erase(&image);
}

}  // namespace Devaze::Game::PaintSoon
