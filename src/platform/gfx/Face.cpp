/*
 * Opens a font file twice, with FreeType for its outlines and HarfBuzz for shaping and extents,
 * and turns characters into glyph images. `Shape` picks glyphs in ems, `Measure` works out the
 * pixel box of one at a given size, and `Rasterise` fills that box, so it needs the same
 * `GlyphImage` that was measured. Styled faces share one `File` and differ only in the weight and
 * slant added afterwards. The library, the shaping buffer and the size set on a file are shared
 * without locks, so calls belong on one thread.
 */
#include "platform/gfx/Face.h"

#include <algorithm>
#include <bitset>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace Devaze::Platform {
namespace {

constexpr float kBoldWeight = 1 / 32.f;
constexpr float kItalicSlant = 0.2f;
constexpr float kSubpixels = 64;  // FreeType's unit of length

uint16_t facesMade = 0;

FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

}  // namespace

struct Face::File {
    // Also runs when `Open` gives up early and `shaper`, or both handles, are still null; both
    // libraries accept that.
    ~File() {
        hb_font_destroy(shaper);
        FT_Done_Face(outlines);
    }

    bool Maps(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper, character, &glyph);
    }

    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float emsPerUnit = 0;
    float ascent = 0;
    float descent = 0;
    std::bitset<256> latin;
    // The size last set on `outlines`, in 64ths of a pixel. It lives here because all faces styled
    // from the file share those outlines.
    FT_F26Dot6 currentSize = 0;
};

Face::Face(std::shared_ptr<File> file, bool embolden, bool slant)
    : _file(std::move(file)),
      _id(facesMade++),
      _extraWeight(embolden ? kBoldWeight : 0),
      _slant(slant ? kItalicSlant : 0) {}

std::unique_ptr<Face> Face::Open(const std::string& path) {
    auto file = std::make_shared<File>();
    if (FT_New_Face(Library(), path.c_str(), 0, &file->outlines) != 0) return nullptr;
    const FT_FaceRec& facts = *file->outlines;
    if (!FT_IS_SCALABLE(&facts) || facts.units_per_EM == 0) return nullptr;

    hb_blob_t* bytes = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    file->shaper = hb_font_create(tables);
    // The font holds its own reference to the tables, and they to the bytes, so only the local
    // references end here.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);

    // The descender is negative below the baseline. With height 1200, ascender 900, descender -200
    // and 1000 units per em the gap is 100, giving an ascent of 0.95 and a descent of 0.25.
    const float gap = std::max(facts.height - facts.ascender + facts.descender, 0);
    file->emsPerUnit = 1.f / facts.units_per_EM;
    file->ascent = (facts.ascender + gap / 2) * file->emsPerUnit;
    file->descent = (-facts.descender + gap / 2) * file->emsPerUnit;
    for (char32_t character = 0; character < file->latin.size(); ++character) {
        file->latin[character] = file->Maps(character);
    }
    return std::unique_ptr<Face>(new Face(std::move(file), false, false));
}

std::unique_ptr<Face> Face::Styled(bool bold, bool italic) const {
    const FT_Long own = _file->outlines->style_flags;
    // Starts from the file, not from this face's own additions, so asking an emboldened face for
    // neither style gives the plain outlines.
    return std::unique_ptr<Face>(
        new Face(_file, bold && !(own & FT_STYLE_FLAG_BOLD), italic && !(own & FT_STYLE_FLAG_ITALIC)));
}

bool Face::IsBold() const {
    return _extraWeight > 0 || (_file->outlines->style_flags & FT_STYLE_FLAG_BOLD);
}

bool Face::Has(char32_t character) const {
    return character < _file->latin.size() ? _file->latin[character] : _file->Maps(character);
}

float Face::Ascent() const {
    return _file->ascent;
}

float Face::Descent() const {
    return _file->descent;
}

void Face::Shape(std::span<const char32_t> run, int first, std::vector<ShapedGlyph>& glyphs) const {
    static constexpr hb_feature_t kNoLigatures[] = {
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    static hb_buffer_t* const buffer = hb_buffer_create();
    static const hb_segment_properties_t latin{HB_DIRECTION_LTR, HB_SCRIPT_LATIN, hb_language_from_string("pt", -1)};

    const int length = static_cast<int>(run.size());
    // Clearing also resets the segment properties, so they are set again for each run.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_segment_properties(buffer, &latin);
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(run.data()), length, 0, length);
    hb_shape(_file->shaper, buffer, kNoLigatures, std::size(kNoLigatures));

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        // The font keeps HarfBuzz's default scale, so positions arrive in font units.
        const float advance = places[i].x_advance * _file->emsPerUnit;
        // Clusters count from the start of the run: cluster 3 with `first` 40 is character 43.
        // Glyphs that do not advance, such as combining marks, get no extra weight, or they would
        // push the next letter away.
        glyphs.push_back({static_cast<uint16_t>(shaped[i].codepoint), first + static_cast<int>(shaped[i].cluster),
                          advance > 0 ? advance + _extraWeight : advance,
                          Vec2(places[i].x_offset, places[i].y_offset) * _file->emsPerUnit});
    }
}

GlyphBox Face::Measure(const GlyphImage& glyph) const {
    hb_glyph_extents_t ink{};
    if (!hb_font_get_glyph_extents(_file->shaper, glyph.index, &ink) || ink.width == 0 || ink.height == 0) return {};

    const float scale = glyph.size * _file->emsPerUnit;
    const float top = ink.y_bearing * scale;
    // HarfBuzz gives a negative height, as it extends downwards from the top bearing.
    const float bottom = top + ink.height * scale;
    const float left = ink.x_bearing * scale + glyph.shift;
    const float right = left + ink.width * scale + _extraWeight * glyph.size;

    // The slant moves a point by its height, so the bottom bounds the left edge and the top the
    // right one. Left 0.3, right 7.6, bottom -2 and top 10 at slant 0.2 give edges -0.1 and 9.6,
    // hence a left of -2 and a width of 10 + 1 + 2 = 13.
    GlyphBox box{FloorToInt(left + bottom * _slant) - 1, FloorToInt(bottom) - 1};
    box.width = CeilToInt(right + top * _slant) + 1 - box.left;
    box.height = CeilToInt(top) + 1 - box.bottom;
    return box;
}

std::vector<uint8_t> Face::Rasterise(const GlyphImage& glyph, GlyphBox box) const {
    std::vector<uint8_t> coverage(static_cast<size_t>(box.width) * box.height);
    const FT_Face outlines = _file->outlines;
    if (const FT_F26Dot6 size = RoundToInt(glyph.size * kSubpixels); size != _file->currentSize) {
        FT_Set_Char_Size(outlines, 0, size, 0, 0);
        _file->currentSize = size;
    }
    // A glyph that fails to load comes back as a fully clear image of the box's size.
    if (FT_Load_Glyph(outlines, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return coverage;

    FT_Outline* outline = &outlines->glyph->outline;
    // Weight goes on before the slant, as `Measure` reckons it, and widens the glyph to the right
    // only.
    if (_extraWeight > 0) FT_Outline_EmboldenXY(outline, RoundToInt(_extraWeight * glyph.size * kSubpixels), 0);
    if (_slant > 0) {
        constexpr FT_Fixed kOne = 1 << 16;
        const FT_Matrix shear{kOne, RoundToInt(_slant * kOne), 0, kOne};
        FT_Outline_Transform(outline, &shear);
    }
    // Brings the box's lower left corner to the bitmap's origin: a shift of 0.25 and a left of -1
    // move the outline by 1.25 pixels, or 80 units.
    FT_Outline_Translate(outline, RoundToInt((glyph.shift - box.left) * kSubpixels),
                         RoundToInt(-box.bottom * kSubpixels));

    // The negative pitch makes the first row in memory the bottom one. FreeType draws into the
    // buffer without clearing it, so it relies on the zeros `coverage` starts with.
    const FT_Bitmap target{.rows = static_cast<unsigned>(box.height),
                           .width = static_cast<unsigned>(box.width),
                           .pitch = -box.width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(Library(), outline, &target);
    return coverage;
}

}  // namespace Devaze::Platform
