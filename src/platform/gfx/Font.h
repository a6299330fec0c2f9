#pragma once

#include <string_view>

namespace Devaze::Platform {

/// A typeface, at any size. Fonts live for the process. A character that one lacks comes from the built-in font.
class Font;

namespace Fonts {

/// The font resource of that name (.ttf or .otf), loaded once; null when it is missing or broken.
const Font* Load(std::string_view name);

const Font& Builtin();

}  // namespace Fonts
}  // namespace Devaze::Platform
