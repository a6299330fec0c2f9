/*
 * Makes the buttons, panels, boxes and fonts of the interface and keeps each in a cache under a
 * string key. Panels and buttons try shipped art first and are painted from the look tables when
 * it is absent; boxes, wells, headers and pills are painted outright. Free colours pass through
 * `ButtonOf`, which maps them to a metal or to a tinted button. The fonts follow the same pattern,
 * with the built-in font as fallback.
 */
#include "ui/kit/Lux.h"

#include "platform/widgets/Button.h"
#include "ui/art/ArtCache.h"
#include "ui/art/LuxArt.h"
#include "ui/art/Surfaces.h"

namespace Devaze::Game::Lux {
namespace {

using ProcTex::Hex;
using ProcTex::NineSlice;

// How the shipped art is sliced.
constexpr float ButtonPpu = 200;
constexpr float PanelPpu = 300;
constexpr Insets ButtonBorder{56, 52, 56, 44};
constexpr Insets PanelBorder = Insets::All(72);
// `PackCard` recognises the shipped panel art by this texture width, so the two must change
// together.
constexpr int kPanelArtWidth = 640;

constexpr Color kGlass = kWhite.WithAlpha(0.06f);

/// By `Box`.
constexpr std::array<ProcTex::BoxLook, 9> kBoxes{{
    {Hex(0x4A3510), Hex(0x1E1505), GoldLine, 2, 0.4f},
    {Hex(0x4A3510), Hex(0x1E1505), GoldLight, 3, 0.4f},
    {Hex(0x26469F), Hex(0x0E2166), Muted.WithAlpha(0.55f), 2, 0.3f},
    {Hex(0x26469F), Hex(0x0E2166), GoldLight, 3, 0.3f},
    {Hex(0x17805A), Hex(0x0A3D2C), Hex(0x2FB27E), 2, 0.3f},
    {kGlass, kGlass, Muted.WithAlpha(0.35f), 1.5f, 0},
    {kGlass, kGlass, GoldLine, 2, 0},
    {Hex(0x14297A), Hex(0x081146), GoldLine.WithAlpha(0.65f), 2, 0.18f},
    {Hex(0x1C3B9C), Hex(0x0A1650), GoldLight, 3, 0.25f},
}};

// The name of the shipped picture, which is also the cache key, and the look to paint without it.
struct MetalLook {
    const char* art;
    ProcTex::ButtonLook painted;
};

/// By `Metal`.
constexpr std::array<MetalLook, 4> kMetals{{
    {"botao_dourado", {Hex(0xFDEBB0), Gold, Hex(0xB58B33), Hex(0xEDCD7C), Hex(0x6A4D12), Hex(0x7A5A16), 0.75f}},
    {"botao_royal", {RoyalHi, Royal, Royal, RoyalDeep, Hex(0x0A1650), Hex(0x0E2166), 0.4f}},
    {"botao_rubi", {Ruby, Hex(0xA91B31), Hex(0xA91B31), Hex(0x7C1022), Hex(0x3A0610), Hex(0x4F0A16), 0.4f}},
    {"botao_slate", {Hex(0x39435F), Hex(0x2A3350), Hex(0x2A3350), Hex(0x1B2340), Hex(0x0A1030), Hex(0x0F1530), 0.2f}},
}};

// One cache serves every kind of sprite here, so keys must not clash: boxes, headers and free
// colours have their own prefixes, and metals use their art names.
ArtCache<> Cache;

// An empty sprite reports missing art, and the caller then paints its own.
Sprite LoadSliced(const std::string& name, Insets border, float pixelsPerUnit) {
    const TexturePtr art = Texture::Load("UiArt/" + name);
    return art ? Sprite(art, border, pixelsPerUnit) : Sprite();
}

Sprite Make(const ProcTex::ButtonLook& look) {
    return NineSlice(ProcTex::LuxButton(96, 16, look), 30);
}

Sprite TintedNeutral(Color color) {
    const TexturePtr art = Texture::Load("UiArt/botao_neutro");
    return art ? Sprite(ProcTex::TintGreys(art->Pixels(), color), ButtonBorder, ButtonPpu) : Sprite();
}

// Derives a whole button from one colour: a paler, brighter top, a darker bottom, and a near-black
// outline and ledge of the same hue. For saturation 0.5 and value 0.8 the top gets 0.39 and 1
// (capped from 1.074), the bottom 0.525 and 0.496.
ProcTex::ButtonLook LookOf(Color color) {
    const auto [hue, saturation, value] = ToHsv(color);
    return {.top = FromHsv({hue, 0.78f * saturation, std::min(1.28f * value + 0.05f, 1.f)}),
            .aboveMiddle = color,
            .belowMiddle = color,
            .bottom = FromHsv({hue, std::min(1.05f * saturation, 1.f), 0.62f * value}),
            .outline = FromHsv({hue, saturation, 0.22f * value}),
            .ledge = FromHsv({hue, saturation, 0.34f * value}),
            .shine = 0.35f};
}

}  // namespace

Sprite Panel(bool highlight) {
    return Cache.Get(highlight ? "panel-hi" : "panel", [=] {
        const Sprite art = LoadSliced(highlight ? "painel_moldura_destaque" : "painel_moldura", PanelBorder, PanelPpu);
        return art ? art : NineSlice(ProcTex::LuxPanel(96, 22, highlight), 30);
    });
}

Sprite PackCard(bool featured) {
    const Sprite panel = Panel(featured);
    // The painted panel is requested at 96, not 640, so without shipped art the pack boxes are
    // used instead.
    return panel.texture->Width() == kPanelArtWidth ? panel : BoxSprite(featured ? Box::PackFeatured : Box::Pack);
}

Sprite BoxSprite(Box kind) {
    // The enum's order is the row order of `kBoxes`: `PackFeatured` is 8, the ninth row. A new box
    // needs its row at the same place, and `at` throws for an index past the end.
    const int index = static_cast<int>(kind);
    return Cache.Get("box-" + std::to_string(index),
                     [=] { return NineSlice(ProcTex::LuxBox(64, 16, kBoxes.at(index)), 22); });
}

Sprite Well() {
    return Cache.Get("well", [] { return NineSlice(ProcTex::LuxWell(64, 14), 20); });
}

Sprite Capsule() {
    return Cache.Get("capsule", [] { return NineSlice(ProcTex::LuxCapsule(80), 36); });
}

Sprite Header(int height) {
    // Each height gets its own sprite, which stays cached.
    return Cache.Get("header" + std::to_string(height), [=] { return ProcTex::Plain(ProcTex::LuxHeader(height)); });
}

Sprite Pill() {
    return Cache.Get("pill", [] { return NineSlice(ProcTex::GoldPill(48), 24); });
}

Sprite Button(Metal metal) {
    const MetalLook& look = kMetals.at(static_cast<size_t>(metal));
    return Cache.Get(look.art, [&] {
        const Sprite art = LoadSliced(look.art, ButtonBorder, ButtonPpu);
        return art ? art : Make(look.painted);
    });
}

Sprite ButtonOf(Color color) {
    const auto [hue, saturation, value] = ToHsv(color);
    // Hue runs from 0 to 1 here. `kAmber` has hue 0.12, saturation 0.89 and value 0.93, so it
    // becomes gold; `kBlue`, with hue 0.60, becomes royal in the next test.
    if (saturation > 0.35f && value > 0.65f && hue > 0.08f && hue < 0.15f) return Button(Metal::Gold);
    if (saturation > 0.45f && value > 0.6f && hue > 0.56f && hue < 0.66f) return Button(Metal::Royal);
    // Red lies where the hue wraps round, so both ends of the range count: `kBrick` has hue 0 and
    // `Ruby` about 0.975.
    if (saturation > 0.5f && value > 0.55f && (hue < 0.02f || hue > 0.97f)) return Button(Metal::Ruby);

    // Four bits per channel make the key. `kGreen` rounds to 3, 9 and 5, which gives 917. Colours
    // that round alike share the sprite made for whichever was asked for first.
    const int twelveBits = RoundToInt(color.r * 15) << 8 | RoundToInt(color.g * 15) << 4 | RoundToInt(color.b * 15);
    return Cache.Get("btn-c" + std::to_string(twelveBits), [=] {
        const Sprite art = TintedNeutral(color);
        return art ? art : Make(LookOf(color));
    });
}

Color LabelOn(Color color) {
    return ProcTex::Luma(color) > 0.58f ? GoldInk : kWhite;
}

void Recolor(Platform::Button& button, Color color) {
    // The sprite already carries the colour, so the tint goes back to white; another tint would
    // colour it twice.
    button.SetSprite(ButtonOf(color)).SetColor(kWhite);
    if (Label* caption = button.Find<Label>()) caption->SetColor(LabelOn(color));
}

}  // namespace Devaze::Game::Lux

namespace Devaze::Game::LuxFonts {
namespace {

const Font& Load(const char* name) {
    // The keys are views and do not own their text, so `name` must outlive the cache, as the
    // literals passed below do.
    static ArtCache<const Font*, std::string_view> loaded;
    const Font* font = loaded.Get(name, [=] { return Fonts::Load(std::string("Fonts/") + name); });
    return font ? *font : Fonts::Builtin();
}

}  // namespace

const Font& Display() {
    return Load("Cinzel");
}

const Font& Cond() {
    return Load("BarlowCondensed-SemiBold");
}

const Font& CondBold() {
    return Load("BarlowCondensed-Bold");
}

const Font& Body() {
    return Load("Barlow-Medium");
}

const Font& BodyBold() {
    return Load("Barlow-SemiBold");
}

}  // namespace Devaze::Game::LuxFonts
