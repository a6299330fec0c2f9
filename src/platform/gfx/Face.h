#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Devaze::Platform {

/// A glyph as shaping sets it. Lengths are in ems.
struct ShapedGlyph {
    uint16_t index = 0;
    int character = 0;  ///< the first of the characters it stands for
    float advance = 0;
    Vec2 offset{};
};

/// One glyph as pixels. It is not hinted: at small sizes hinting flattens tildes and joins an i to its dot.
struct GlyphImage {
    uint16_t index = 0;
    float size = 0;   ///< the em, in pixels
    float shift = 0;  ///< to the right, by a fraction of a pixel
};

/// Whole pixels from a glyph's origin, y up.
struct GlyphBox {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

/// One weight and slant of a font: a file's outlines, perhaps emboldened or slanted.
class Face {
public:
    /// Null when the file is not a scalable font.
    static std::unique_ptr<Face> Open(const std::string& path);
    /// The same outlines, made bold or slanted where they are not so already.
    std::unique_ptr<Face> Styled(bool bold, bool italic) const;

    /// Tells this face from every other.
    uint16_t Id() const { return _id; }
    bool IsBold() const;
    bool Has(char32_t character) const;

    /// Above and below the baseline, in ems. The gap between lines is shared between the two.
    float Ascent() const;
    float Descent() const;

    /// Appends the glyphs of a left-to-right run, kerned and without ligatures. Its characters count from `first`.
    void Shape(std::span<const char32_t> run, int first, std::vector<ShapedGlyph>& glyphs) const;

    /// Holds the ink with a clear pixel all round; empty for a glyph without ink. It rasterises nothing.
    GlyphBox Measure(const GlyphImage& glyph) const;
    /// How much of each pixel of the box the ink covers, bottom row first.
    std::vector<uint8_t> Rasterise(const GlyphImage& glyph, GlyphBox box) const;

private:
    struct File;

    Face(std::shared_ptr<File> file, bool embolden, bool slant);

    std::shared_ptr<File> _file;
    uint16_t _id;
    float _extraWeight;  // ems
    float _slant;        // x per y
};

}  // namespace Devaze::Platform
