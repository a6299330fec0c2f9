/*
 * Tracks the current device as a stack linked through `_previous`: construction pushes and
 * destruction pops, so devices must be destroyed in the reverse order of their creation.
 */
#include "platform/host/Device.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Devaze::Platform {
namespace {
Device* current = nullptr;
}

Device::Device() : _previous(current) {
    current = this;
}

Device::~Device() {
    current = _previous;
}

Device& Device::Current() {
    // Its constructor makes it current.
    if (!current) static Device inMemory;
    return *current;
}

void Device::OpenUrl(const std::string& url) {
    const std::string lower = Text::Lower(url);
    if (lower.starts_with("http://") || lower.starts_with("https://")) {
        Browse(url);
    } else {
        Log::Warning("Endereço recusado: " + url);
    }
}

}  // namespace Devaze::Platform
