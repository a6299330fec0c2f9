/*
 * Loads optional table pictures by path through a cache and notes each texture that did load in a
 * set, which `IsArt` then searches.
 */
#include "ui/catalog/TableArt.h"

#include <set>

#include "ui/art/ArtCache.h"

namespace Devaze::Game::TableArt {
namespace {

ArtCache<TexturePtr> cache;
std::set<TexturePtr> loaded;

}  // namespace

TexturePtr Get(std::string_view name, bool repeat) {
    const std::string path = "TableArt/" + std::string(name);
    // The key leaves out `repeat`, so the first call for a name settles its wrap mode.
    return cache.Get(path, [&] {
        TexturePtr texture = Texture::Load(path, repeat ? Wrap::Repeat : Wrap::Clamp);
        if (texture) loaded.insert(texture);
        return texture;
    });
}

TexturePtr Table(std::string_view feltId) {
    return Get(feltId.empty() ? "mesa" : "mesa_" + std::string(feltId));
}

bool IsArt(const TexturePtr& texture) {
    return loaded.contains(texture);
}

}  // namespace Devaze::Game::TableArt
