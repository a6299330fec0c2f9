#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {

class GlProgram;

/// Draws lists with OpenGL ES 3. One GL context must be current when it is made, used and destroyed.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Draws the list that was filled last into the context's own surface, which has the screen's size.
    void Draw(const DrawList& list);
    /// Draws it into a picture of the screen's size instead.
    Bitmap Capture(const DrawList& list);

    /// How many pictures have a GL texture of their own. Each goes with the first draw after its `Texture` died.
    int TextureCount() const { return static_cast<int>(_textures.size()); }

private:
    struct Uploaded {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
        bool hasMipmaps = false;
    };

    void UpdateAtlas();
    void DeleteDeadTextures();
    void Bind(const TexturePtr& texture, bool minified);
    void Use(const DrawList::Batch& batch);

    std::array<std::unique_ptr<GlProgram>, 6> _programs;  // each compiled when first needed
    std::unordered_map<const Texture*, Uploaded> _textures;
    std::array<unsigned, 2> _buffers{};
    unsigned _atlas = 0;
    int _atlasPages = 0;
    int _atlasGeneration = 0;
    size_t _atlasEntriesPainted = 0;
};

}  // namespace Devaze::Platform
