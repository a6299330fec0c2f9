#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Resources.h"
#include "platform/gfx/Texture.h"
#include "ui/art/PaintBudget.h"

namespace Devaze::Game {

/// Pictures made once per key. A picture resource may stand in for a painted one, so what was made while looking for
/// resources is made afresh when the resource folders change; a picture painted without looking stays, since it
/// would come out the same. Emptying the cache never frees a picture on screen.
///
/// The app's own pictures, whose keys it names itself, are kept for the life of the process. A cache keyed by the
/// server's ids or seeds is given a capacity, and drops the picture asked for least recently to make room: whoever
/// shows it holds its own handle, so it stays on screen and is made again only when asked for again. What such a
/// cache paints counts against the frame's `PaintBudget`.
template <class Value = Platform::Sprite, class Key = std::string>
class ArtCache {
public:
    ArtCache() = default;
    explicit ArtCache(int capacity) : _capacity(capacity) {}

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
            found->second.lastUse = ++_uses;
            return found->second.value;
        }
        const int readsBefore = Platform::Resources::Reads();
        if (_capacity > 0) PaintBudget::Spend();
        Value value = make();
        const bool readResources = Platform::Resources::Reads() != readsBefore;
        const auto made = _made.insert_or_assign(key, Made{std::move(value), readResources, ++_uses}).first;
        if (_capacity > 0 && static_cast<int>(_made.size()) > _capacity) DropLeastRecent();
        return made->second.value;
    }

    /// Whether asking for the key would paint nothing.
    bool Has(const Key& key) const { return _made.contains(key); }

    /// How many pictures are kept.
    int Size() const { return static_cast<int>(_made.size()); }

    void Clear() { _made.clear(); }

private:
    struct Made {
        Value value;
        bool readResources = false;
        uint64_t lastUse = 0;
    };

    /// Runs only after a picture was made, and a scan of a few hundred keys costs little beside painting one.
    void DropLeastRecent() {
        _made.erase(std::ranges::min_element(_made, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }

    std::map<Key, Made> _made;
    int _capacity = 0;  ///< 0 keeps everything
    uint64_t _uses = 0;
    int _generation = 0;
};

}  // namespace Devaze::Game
