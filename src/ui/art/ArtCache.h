#pragma once

#include <map>
#include <string>

#include "platform/core/Resources.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Game {

/// Pictures made once per key. A picture resource may stand in for a painted one, so what was made while looking for
/// resources is made afresh when the resource folders change; a picture painted without looking stays, since it
/// would come out the same. Emptying the cache never frees a picture on screen.
template <class Value = Platform::Sprite, class Key = std::string>
class ArtCache {
public:
    /// What `make()` gave the first time, a miss included.
    template <class Maker>
    Value Get(const Key& key, Maker make) {
        if (const int current = Platform::Resources::Generation(); current != _generation) {
            _generation = current;
            std::erase_if(_made, [](const auto& entry) { return entry.second.readResources; });
        }
        if (const auto found = _made.find(key); found != _made.end()) {
            // A cache whose maker asks this one must know that its own picture came from resources too.
            if (found->second.readResources) Platform::Resources::NoteRead();
            return found->second.value;
        }
        const int readsBefore = Platform::Resources::Reads();
        Value value = make();
        const bool readResources = Platform::Resources::Reads() != readsBefore;
        return _made.insert_or_assign(key, Made{std::move(value), readResources}).first->second.value;
    }

    void Clear() { _made.clear(); }

private:
    struct Made {
        Value value;
        bool readResources = false;
    };

    std::map<Key, Made> _made;
    int _generation = 0;
};

}  // namespace Devaze::Game
