/*
 * Makes textures and counts them, with `Load` building on `Make` so that both ways are counted.
 */
#include "platform/gfx/Texture.h"

#include "platform/core/Resources.h"

namespace Devaze::Platform {

namespace {
int made = 0;
}

int Texture::MadeSoFar() {
    return made;
}

TexturePtr Texture::Make(Bitmap bitmap, Wrap wrap) {
    ++made;
    return std::make_shared<Texture>(std::move(bitmap), wrap);
}

TexturePtr Texture::Load(std::string_view name, Wrap wrap) {
    // A .png that is missing or cannot be read falls through to the .jpg.
    for (const char* extension : {".png", ".jpg"}) {
        const auto path = Resources::Find(name, extension);
        if (auto bitmap = path ? Bitmap::Load(*path) : std::nullopt) return Make(std::move(*bitmap), wrap);
    }
    return nullptr;
}

}  // namespace Devaze::Platform
