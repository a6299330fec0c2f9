#pragma once

#include <map>
#include <string>

#include "platform/core/Resources.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Game {

/// Pictures made once per key. A picture resource may stand in for a painted one, so the cache starts afresh when
/// the resource folders change. Emptying it never frees a picture on screen.
template <class Value = Platform::Sprite, class Key = std::string>
class ArtCache {
public:
    /// What `make()` gave the first time, a miss included.
    template <class Maker>
    Value Get(const Key& key, Maker make) {
        if (const int current = Platform::Resources::Generation(); current != _generation) {
            _generation = current;
            Clear();
        }
        if (const auto found = _made.find(key); found != _made.end()) return found->second;
        Value value = make();
        return _made.insert_or_assign(key, std::move(value)).first->second;
    }

    void Clear() { _made.clear(); }

private:
    std::map<Key, Value> _made;
    int _generation = 0;
};

}  // namespace Devaze::Game
