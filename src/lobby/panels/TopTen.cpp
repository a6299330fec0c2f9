/*
 * Lays out a ranking's rows once; later calls only refill, recolour or hide those widgets, so
 * showing another list creates nothing.
 */
#include "lobby/panels/TopTen.h"

#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr float kRowGap = 4;
constexpr Color kOwnRow{1, 0.92f, 0.6f};

}  // namespace

TopTen::TopTen(const UiKit& app, Node& card, float top, float rowHeight) {
    for (int i = 0; i < Count(_rows); ++i) {
        // Rows step by their height plus the gap: with a rowHeight of 60, row 2 starts at top +
        // 128.
        Image& well =
            Place(app.Well(card, "Row" + std::to_string(i)), {40, top + (rowHeight + kRowGap) * i, 840, rowHeight});
        _rows[i] = {well, Place(app.T(well, "Rank", 28, Align::Center, Lux::GoldLight), {0, 0, 70, rowHeight}),
                    Place(app.T(well, "Name", 28, Align::Left, kWhite), {84, 0, 500, rowHeight}),
                    Place(app.T(well, "Score", 28, Align::Right, Lux::GoldLight), {600, 0, 220, rowHeight})};
    }
}

void TopTen::Hide() const {
    for (const Row& row : _rows) row.well->Hide();
}

// Sets the colours in both cases, because a row that last held the player's own entry may now get
// somebody else's.
void TopTen::Row::Fill(int place, std::string_view player, std::string_view points, bool isMe) const {
    well->SetColor(isMe ? kOwnRow : kWhite);
    rank->SetText(std::to_string(place));
    name->SetText(isMe ? "Você" : SafeText::Name(player)).SetColor(isMe ? Lux::GoldLight : kWhite);
    score->SetText(points);
}

}  // namespace Devaze::Game
