/*
 * Draws a DrawList through GL and keeps the GL objects it needs between frames. Draw first drops
 * dead textures and brings the atlas up to date, then uploads corners and indices and issues one
 * call per batch. Use picks the shader variant for a batch and Bind its texture, uploading the
 * pixels when they are first needed. Capture runs the same Draw into a framebuffer of its own and
 * reads it back. Pixels are premultiplied throughout, which the blend function relies on.
 */
#include "platform/gfx/Renderer.h"

#include <bit>
#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/core/Error.h"
#include "platform/core/ScopeExit.h"
#include "platform/gfx/Atlas.h"
#include "platform/gfx/GlProgram.h"
#include "platform/gfx/Resample.h"
#include "platform/gfx/Screen.h"

namespace Devaze::Platform {
namespace {

/// The atlas's GL texture grows by this many pages at a time.
constexpr int kPagesPerStep = 4;

/// GL takes an offset into a buffer as a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Leaves the new texture bound, which callers rely on.
GLuint NewTexture(GLenum target, Wrap wrap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(target, name);
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, mode);
    // GL's default filter reads mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return name;
}

/// Fills the bound texture. The mipmaps are made here because GL's own alias at sizes that do not halve evenly.
void Upload(const Bitmap& picture, bool withMipmaps) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    Bitmap pixels = Premultiplied(picture);

    // Each side is capped at GL's limit on its own. Texture coordinates are fractions of the
    // picture, so they still fit.
    const int width = std::min(picture.Width(), largest);
    const int height = std::min(picture.Height(), largest);
    // The levels go down to 1 x 1: a longer side of 300 has a bit width of 9, for 300, 150, 75,
    // 37, 18, 9, 4, 2 and 1.
    const int levels = withMipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    for (int level = 0; level < levels; ++level) {
        // Each level is made from the one before, and the shorter side stops at 1: 8 x 2, 4 x 1, 2
        // x 1, 1 x 1.
        pixels = Shrunk(std::move(pixels), std::max(width >> level, 1), std::max(height >> level, 1));
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Pixels().data());
    }
}

template <class Item>
void Fill(GLenum buffer, const std::vector<Item>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Renderer::Renderer() {
    using Corner = DrawList::Corner;
    glGenBuffers(2, _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    // The attributes remember the array buffer bound now. Draw refills that same buffer, so they
    // are set only once. The colour bytes are normalised to 0 to 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), Offset(offsetof(Corner, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), Offset(offsetof(Corner, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source factor is one because the colours are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
    for (const auto& [texture, uploaded] : _textures) glDeleteTextures(1, &uploaded.name);
    // GL ignores the name 0, so this holds even if no atlas was ever made.
    glDeleteTextures(1, &_atlas);
    glDeleteBuffers(2, _buffers.data());
}

void Renderer::Draw(const DrawList& list) {
    // Must come before any Bind: textures are keyed by address, and a new Texture at a dead one's
    // address would otherwise get the old picture.
    DeleteDeadTextures();
    UpdateAtlas();
    Fill(GL_ARRAY_BUFFER, list._corners);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list._indices);

    glViewport(0, 0, Screen::Width(), Screen::Height());
    glClearColor(list._background.r, list._background.g, list._background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (size_t i = 0; i < list._batches.size(); ++i) {
        const size_t first = list._batches[i].firstIndex;
        // A batch ends where the next begins, the last one at the end of the indices. Batches
        // starting at 0 and 6 among 18 indices draw 6 and 12.
        const size_t end = i + 1 < list._batches.size() ? list._batches[i + 1].firstIndex : list._indices.size();
        Use(list._batches[i]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       Offset(first * sizeof(GLuint)));
    }
}

Bitmap Renderer::Capture(const DrawList& list) {
    GLuint surface = 0;
    GLuint frame = 0;
    glGenRenderbuffers(1, &surface);
    glGenFramebuffers(1, &frame);
    // Also runs when the check below throws. Deleting the bound framebuffer puts the default one
    // back, so later draws reach the context's surface again.
    const ScopeExit release([&] {
        glDeleteFramebuffers(1, &frame);
        glDeleteRenderbuffers(1, &surface);
    });
    glBindRenderbuffer(GL_RENDERBUFFER, surface);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, surface);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("O OpenGL ES 3 não desenha uma imagem deste tamanho");
    }

    Draw(list);
    Bitmap picture(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

void Renderer::UpdateAtlas() {
    const Atlas& atlas = Atlas::Shared();
    // Stores the new generation while comparing the old one. When they differ, every entry is
    // painted again.
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) _atlasEntriesPainted = 0;
    if (atlas.PageCount() > _atlasPages) {
        glDeleteTextures(1, &_atlas);
        _atlas = NewTexture(GL_TEXTURE_2D_ARRAY, Wrap::Clamp);
        // Rounds up to a full step: 5 pages give (5 + 3) / 4 * 4 = 8.
        _atlasPages = (atlas.PageCount() + kPagesPerStep - 1) / kPagesPerStep * kPagesPerStep;
        // Storage made by glTexStorage3D cannot grow, so the texture is a new, empty one and needs
        // all entries again.
        _atlasEntriesPainted = 0;
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize, _atlasPages);
    }

    // Paints only the entries added since the last draw, which needs them to be appended in order
    // within a generation. The atlas is still bound from its creation, as nothing else here binds
    // an array texture.
    for (const Atlas::Entry& entry : std::span(atlas.Entries()).subspan(_atlasEntriesPainted)) {
        const auto [page, x, y, width, height] = entry.slot;
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, page, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        Atlas::Paint(entry).Pixels().data());
    }
    _atlasEntriesPainted = atlas.Entries().size();
}

void Renderer::DeleteDeadTextures() {
    std::erase_if(_textures, [](const auto& entry) {
        const bool dead = entry.second.texture.expired();
        if (dead) glDeleteTextures(1, &entry.second.name);
        return dead;
    });
}

void Renderer::Bind(const TexturePtr& texture, bool minified) {
    // A missing key yields an entry with name 0, which GL never gives a texture, so 0 marks it as
    // not uploaded.
    Uploaded& uploaded = _textures[texture.get()];
    const bool isNew = uploaded.name == 0;
    if (isNew) uploaded = {texture, NewTexture(GL_TEXTURE_2D, texture->WrapMode())};
    glBindTexture(GL_TEXTURE_2D, uploaded.name);
    // Mipmaps are made only once a batch draws the picture minified. A texture uploaded without
    // them is then uploaded again, and keeps them from there on.
    if (isNew || (minified && !uploaded.hasMipmaps)) {
        Upload(texture->Pixels(), minified);
        uploaded.hasMipmaps = minified;
    }
    // Set at each bind, as one texture may be drawn both ways within a frame.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Renderer::Use(const DrawList::Batch& batch) {
    const DrawList::Material& material = batch.material;
    const bool clipsToCircle = material.circle.z > 0;
    // Two slots for each value of reads: value 1 with a circle uses slot 3. The values must stay
    // within 0 to 2 to fit the six slots.
    auto& program = _programs[2 * static_cast<int>(material.reads) + clipsToCircle];
    if (!program) program = std::make_unique<GlProgram>(material.reads, clipsToCircle);
    program->Use({Screen::Width(), Screen::Height()}, material.circle);
    if (batch.texture) Bind(batch.texture, material.minified);
}

}  // namespace Devaze::Platform
