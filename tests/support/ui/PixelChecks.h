#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "platform/gfx/Texture.h"

namespace Devaze::Platform {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace Devaze::Platform

namespace Devaze::Testing {

/// Rows count from the bottom.
inline Platform::Color PixelAt(const Platform::TexturePtr& texture, float x, float y) {
    return texture->Pixels().At(static_cast<int>(x), static_cast<int>(y)).ToColor();
}

/// The pixel at fractions of the width and height, from the bottom-left corner.
inline Platform::Color PixelAt(const Platform::Sprite& sprite, Platform::Vec2 place) {
    return PixelAt(sprite.texture, place.x * sprite.texture->Width(), place.y * sprite.texture->Height());
}

inline bool SamePicture(const Platform::TexturePtr& a, const Platform::TexturePtr& b) {
    return a->Width() == b->Width() && std::ranges::equal(a->Pixels().Pixels(), b->Pixels().Pixels());
}

/// Matches a colour whose four channels are all that close; by default, within the rounding to bytes.
inline auto IsColor(Platform::Color expected, float tolerance = 0.005f) {
    using Platform::Color, testing::Field, testing::FloatNear;
    return testing::AllOf(Field("r", &Color::r, FloatNear(expected.r, tolerance)),
                          Field("g", &Color::g, FloatNear(expected.g, tolerance)),
                          Field("b", &Color::b, FloatNear(expected.b, tolerance)),
                          Field("a", &Color::a, FloatNear(expected.a, tolerance)));
}

}  // namespace Devaze::Testing
