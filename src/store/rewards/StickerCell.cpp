/*
 * Draws one sticker of the album as a card in a grid of three to a row. The constructor builds the
 * widgets once, at a place worked out from the index, and leaves the card hidden. Show fills them
 * and may be called again for another sticker, since it sets every text and colour that depends on
 * one. A single copy makes a sticker owned; a missing one is dimmed and shows "?" in place of its
 * glyph.
 */
#include "store/rewards/StickerCell.h"

#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

using GlyphRow = std::pair<std::string_view, std::string_view>;

// clang-format off
constexpr GlyphRow kGlyphs[] = {
    {"aces", "AA"},        {"big_pot", "$$"},         {"bj_double", "x2"},
    {"flush", "FL"},       {"sng_win", "1º"},         {"daily_win", "DIA"},
    {"wheel", "A-5"},      {"vp_royal", "VP"},        {"vp_quadra", "VP4"},
    {"bluff", "BL"},       {"spin_win", "SPIN"},      {"bj_natural", "21"},
    {"quadra", "4x"},      {"spin_x10", "x10"},       {"omaha_full", "PLO"},
    {"win_72", "7-2"},     {"survivor", "VC"},        {"bounty_3ko", "3KO"},
    {"cooler", "CL"},      {"boss_win", "BOSS"},      {"full_house", "FH"},
    {"royal_flush", "RF"}, {"freeroll_top3", "TOP3"}, {"straight_flush", "SF"},
};
// clang-format on

struct Rarity {
    std::string text;
    Color color;
};

constexpr Color kCommon{0.45f, 0.52f, 0.66f};

// Maps Portuguese and English spellings to one label and colour. The text is put in lower case
// before the comparison, so spellings added to the table must be in lower case as well.
Rarity RarityOf(const std::string& rarity) {
    static const std::pair<std::vector<std::string>, Rarity> kKnown[] = {
        {{"comum", "common"}, {"COMUM", kCommon}},
        {{"incomum", "uncommon"}, {"INCOMUM", {0.3f, 0.65f, 0.45f}}},
        {{"rara", "rare"}, {"RARA", {0.25f, 0.45f, 0.9f}}},
        {{"epic", "epica", "épica"}, {"ÉPICA", {0.62f, 0.32f, 0.85f}}},
        {{"lendaria", "lendária", "legendary"}, {"LENDÁRIA", {0.9f, 0.66f, 0.12f}}},
        {{"mythic"}, {"MÍTICA", {0.9f, 0.28f, 0.35f}}},
    };
    for (const auto& [spellings, known] : kKnown) {
        if (std::ranges::count(spellings, Text::Lower(rarity)) > 0) return known;
    }
    // A rarity that the table doesn't know shows its own name in capitals, in the colour of the
    // common ones.
    return {Text::Upper(rarity), kCommon};
}

std::string Glyph(std::string_view id) {
    if (const GlyphRow* known = FindBy(kGlyphs, &GlyphRow::first, id)) return std::string(known->second);
    // An id without a glyph of its own shows its first letter, so "jackpot" would give "J". It is
    // decoded before the cut so that an accented letter isn't split into bytes.
    return id.empty() ? "?" : Text::Upper(Text::Encode(Text::Decode(id).substr(0, 1)));
}

}  // namespace

StickerCell::StickerCell(const UiKit& app, Node& parent, int index) {
    const auto add = [&](Node& on, std::string_view name, int size, Align align, Rect area) -> Label& {
        return Place(app.T(on, name, size, align, kWhite, FontStyle::Bold), area);
    };
    // The remainder picks the column and the quotient the row: index 4 is column 1 of row 1, at x
    // = 80 + 600 = 680 and y = 350 + 290 = 640.
    const Rect area{80 + 600 * (index % 3), 350 + 290 * (index / 3), 560, 270};
    _card = Place(app.Card(parent, "Cell" + std::to_string(index)), area);
    _disc = Place(app.Img(_card, "Disc", app.CircleSprite()), {28, 60, 150, 150});
    _glyph = add(_disc, "Value", 44, Align::Center, {10, 25, 130, 100}).SetWrap().SetTruncate().SetBestFit(16, 56);
    _name = add(_card, "Name", 30, Align::Left, {200, 46, 340, 84}).SetWrap().SetTruncate().SetBestFit(16, 30);
    _rarity = add(_card, "Sub", 24, Align::Left, {200, 136, 340, 34});
    _state = add(_card, "State", 26, Align::Left, {200, 176, 340, 36});
    _count = add(_card, "Amount", 36, Align::Right, {410, 14, 120, 40}).SetColor(Lux::GoldLight);
    Hide();
}

void StickerCell::Show(const StickerDto& sticker) const {
    const bool owned = sticker.count > 0;
    const Rarity rarity = RarityOf(sticker.rarity);
    _card->SetAlpha(owned ? 1 : 0.55f).Show();
    _disc->SetColor(owned ? rarity.color : Color{0.1f, 0.13f, 0.22f});
    _glyph->SetText(owned ? Glyph(sticker.id) : "?").SetAlpha(owned ? 1 : 0.35f);
    _name->SetText(sticker.name).SetColor(Lux::Ink.WithAlpha(owned ? 1 : 0.5f));
    // The text is a lighter tint of the disc's colour: 0.25 is added to red, green and blue, so a
    // red of 0.25 becomes 0.5, while the alpha stays as it is.
    _rarity->SetText(rarity.text).SetColor(owned ? rarity.color + Color{0.25f, 0.25f, 0.25f, 0} : Lux::Muted);
    _state->SetText(owned ? "OBTIDA" : "FALTANDO").SetColor(owned ? Lux::Mint : Lux::Muted);
    // The number appears from the second copy on. Below that the text is emptied, which also
    // removes a number left by the sticker shown before.
    _count->SetText(sticker.count >= 2 ? "x" + std::to_string(sticker.count) : "");
}

}  // namespace Devaze::Game
