#pragma once

#include <memory>
#include <string_view>

#include "platform/gfx/Bitmap.h"

namespace Devaze::Platform {

enum class Wrap { Clamp, Repeat };

class Texture;

/// Textures are shared and never change: whatever shows one keeps it alive. Null means "no picture".
using TexturePtr = std::shared_ptr<const Texture>;

/// A bitmap that can be drawn. It needs no GL until its first draw, and is mipmapped when drawn small.
class Texture {
public:
    static TexturePtr Make(Bitmap bitmap, Wrap wrap = Wrap::Clamp);
    /// The picture resource of that name (.png or .jpg), read anew on every call; null when missing or broken.
    static TexturePtr Load(std::string_view name, Wrap wrap = Wrap::Clamp);

    /// How many the process has made so far, by which a benchmark tells the frames that painted.
    static int MadeSoFar();

    Texture(Bitmap bitmap, Wrap wrap) : _bitmap(std::move(bitmap)), _wrap(wrap) {}

    int Width() const { return _bitmap.Width(); }
    int Height() const { return _bitmap.Height(); }
    Wrap WrapMode() const { return _wrap; }
    const Bitmap& Pixels() const { return _bitmap; }

private:
    Bitmap _bitmap;
    Wrap _wrap;
};

/// A texture as an image shows it. Two sprites are equal when they share the texture and its slicing.
struct Sprite {
    TexturePtr texture;
    /// The nine-slice border in texture pixels; all zero for a plain picture.
    Insets border;
    /// At 100 a border pixel is one canvas unit; at 200, half of one.
    float pixelsPerUnit = 100;

    Sprite() = default;
    Sprite(TexturePtr picture, Insets slices = {}, float density = 100)
        : texture(std::move(picture)), border(slices), pixelsPerUnit(density) {}

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Devaze::Platform
