#pragma once

#include <array>
#include <memory>

#include "platform/gfx/Face.h"
#include "platform/gfx/Font.h"

namespace Devaze::Platform {

class Font {
public:
    /// Normal, bold, italic and bold italic. Those left null are made from the normal one.
    using Faces = std::array<std::unique_ptr<Face>, 4>;

    explicit Font(Faces faces);

    const Face& Styled(bool bold, bool italic) const { return *_faces[bold + 2 * italic]; }
    /// The face that draws a character: this font's own, or else the built-in font's of the same weight.
    const Face& FaceFor(char32_t character, bool bold, bool italic) const;

private:
    Faces _faces;
};

}  // namespace Devaze::Platform
