#include "platform/widgets/Behaviour.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/widgets/Node.h"

namespace Devaze::Platform {
namespace {

// The enabled behaviours, so that a frame never visits a hidden node. One that is disabled or freed (null) keeps its
// place until the pass is over.
std::vector<Behaviour*> listed;

}  // namespace

Behaviour::~Behaviour() {
    if (_listed) *std::ranges::find(listed, this) = nullptr;
}

void Behaviour::FollowOwner() {
    if (_enabled == _owner->IsShown()) return;
    _enabled = !_enabled;
    if (_enabled && !std::exchange(_listed, true)) listed.push_back(this);
    Guarded([this] { _enabled ? OnEnable() : OnDisable(); });
}

void Behaviour::CallAll(void (Behaviour::*tick)()) {
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        if (Behaviour* each = listed[i]; each && each->_enabled) Guarded([&] { (each->*tick)(); });
    }
    std::erase_if(listed, [](Behaviour* each) {
        if (each) each->_listed = each->_enabled;
        return !each || !each->_listed;
    });
}

}  // namespace Devaze::Platform
