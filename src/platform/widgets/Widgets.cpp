/*
 * Runs the behaviours' ticks and holds the host's clipboard functions.
 */
#include "platform/widgets/Widgets.h"

#include "platform/widgets/Node.h"

namespace Devaze::Platform::Widgets {
namespace {
Clipboard currentClipboard;
}

void Tick() {
    Behaviour::CallAll(&Behaviour::Tick);
}

void LateTick() {
    Behaviour::CallAll(&Behaviour::LateTick);
    // Freeing comes last, so late ticks can still use nodes destroyed earlier in the frame.
    Node::FreeDestroyed();
}

void SetClipboard(Clipboard clipboard) {
    currentClipboard = std::move(clipboard);
}

const Clipboard& CurrentClipboard() {
    return currentClipboard;
}

}  // namespace Devaze::Platform::Widgets
