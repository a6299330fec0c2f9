/*
 * Opens fonts and picks the face that draws a character. A font holds four faces indexed by bold +
 * 2 * italic, and its constructor derives those it was not given from the normal one. A lookup
 * tries the font's own face first and then the built-in font, whose faces fontconfig finds at
 * first use. Named fonts come from resources and are cached by path.
 */
#include "platform/gfx/Font.h"

#include <map>

#include <fontconfig/fontconfig.h>

#include "platform/core/Error.h"
#include "platform/core/Resources.h"
#include "platform/core/ScopeExit.h"
#include "platform/gfx/FontFaces.h"

namespace Devaze::Platform {
namespace {

/// The installed face that comes nearest to a fontconfig name.
std::unique_ptr<Face> OpenInstalled(FcConfig* config, const char* name) {
    // FcFontMatch expects both substitutions to have run on the pattern. It returns the nearest
    // font, so the face may be of another family.
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!found) return nullptr;

    // The path belongs to the pattern, which must therefore outlive the opening of the face.
    const ScopeExit release([found] { FcPatternDestroy(found); });
    FcChar8* path = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &path) != FcResultMatch) return nullptr;
    return Face::Open(reinterpret_cast<const char*>(path));
}

Font::Faces BuiltinFaces() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    Font::Faces faces{OpenInstalled(config, "DejaVu Sans"), OpenInstalled(config, "DejaVu Sans:bold"),
                      OpenInstalled(config, "DejaVu Sans:oblique"), OpenInstalled(config, "DejaVu Sans:bold:oblique")};
    FcConfigDestroy(config);
    if (!faces[0]) throw Error("Nenhuma fonte instalada; instale a DejaVu Sans");
    return faces;
}

}  // namespace

Font::Font(Faces faces) : _faces(std::move(faces)) {
    // Style 1 is bold, 2 italic and 3 both. A missing style 2 becomes _faces[0]->Styled(false,
    // true).
    for (size_t style = 1; style < _faces.size(); ++style) {
        _faces[style] = (_faces[style] ? _faces[style] : _faces[0])->Styled(style & 1, style & 2);
    }
}

const Face& Font::FaceFor(char32_t character, bool bold, bool italic) const {
    const Face& own = Styled(bold, italic);
    if (own.Has(character)) return own;
    // Asks the face rather than the argument, so a font that is bold by itself gets a bold
    // substitute.
    const Face& matching = Fonts::Builtin().Styled(own.IsBold(), italic);
    // The normal face has the most characters.
    return matching.Has(character) ? matching : Fonts::Builtin().Styled(false, false);
}

const Font* Fonts::Load(std::string_view name) {
    static auto& byPath = *new std::map<std::string, std::unique_ptr<Font>>;

    for (const char* extension : {".ttf", ".otf"}) {
        const auto path = Resources::Find(name, extension);
        if (!path) continue;
        // A file that fails to open leaves its null entry behind, so it is not tried again and the
        // next extension gets its turn.
        const auto [entry, isNew] = byPath.try_emplace(*path);
        if (auto face = isNew ? Face::Open(*path) : nullptr) {
            entry->second = std::make_unique<Font>(Font::Faces{std::move(face)});
        }
        if (entry->second) return entry->second.get();
    }
    return nullptr;
}

const Font& Fonts::Builtin() {
    static const Font& builtin = *new Font(BuiltinFaces());
    return builtin;
}

}  // namespace Devaze::Platform
