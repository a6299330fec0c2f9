/*
 * Draws the pay table and lights its columns and rows. The first call of `BuildPaytable` that
 * brings rows creates all texts and lights; before it the lighting methods have nothing to act on.
 * Row lights start invisible, and from then on only their alpha changes.
 */
#include "casino/videopoker/PayTable.h"

#include "platform/core/Clock.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

constexpr float kPulseSeconds = 6;
constexpr float kFrameH = 380, kFirstRowY = 58, kRowStep = 34;
// The last row drawn starts inside the frame, and one more would start below it.
static_assert(kFirstRowY + kRowStep * (PayTable::kShownRows - 1) < kFrameH);
// The tenth row starts at 58 + 34 · 9 = 364 and an eleventh would start at 398, below the height
// of 380. Changing one of these measures alone can stop the build.
static_assert(kFirstRowY + kRowStep * PayTable::kShownRows >= kFrameH);

float ColumnX(int coins) {
    // One coin gives 640 and five give 1120.
    return 640 + 120 * (coins - 1);
}

}  // namespace

PayTable::PayTable(UiKit& app, Node& parent)
    : _app(app), _paytablePanel(Place(CasinoUi::FramePanel(app, parent, "Paytable"), {330, 112, 1260, kFrameH})) {
    if (const Sprite art = CasinoUi::Art("vp_tabela")) _paytablePanel->SetSprite(art);
}

void PayTable::AddText(std::string_view text, int size, Align align, Color color, Rect area) const {
    Place(_app.T(_paytablePanel, "Text", size, align, color, FontStyle::Bold), area).SetText(text);
}

void PayTable::BuildPaytable(const std::vector<PayRowDto>& rows) {
    // The column light doubles as the mark that the table is drawn. An empty list leaves it unset,
    // so a later call can still draw.
    if (_colHighlight || rows.empty()) return;
    _colHighlight = _app.Img(_paytablePanel, "ColumnLight", kYellow.WithAlpha(0.18f), true);
    AddText("COMBINAÇÃO  (moedas apostadas)", 26, Align::Left, kWhite.WithAlpha(0.6f), {40, 14, 600, 40});
    for (int coins = 1; coins <= kMaxCoins; ++coins) {
        AddText(std::to_string(coins), 30, Align::Right, kWhite.WithAlpha(0.75f), {ColumnX(coins), 14, 106, 40});
    }

    float y = kFirstRowY;
    for (const PayRowDto& row : ShownRows::Of(rows, kShownRows)) {
        Image& light = _app.Img(_paytablePanel, "RowLight", kYellow.WithAlpha(0), true);
        // Added in row order, because `HighlightRow` finds a light by its row index.
        _rowHighlights.emplace_back(Place(light, {14, y - 1, 1232, 33}));
        AddText(row.name, 27, Align::Left, kWhite, {40, y, 600, 30});
        for (int coins = 1; coins <= std::min(kMaxCoins, Count(row.mult)); ++coins) {
            // `mult` is per coin: a multiplier of 50 in the third column pays 150. The product is
            // made in 64 bits.
            const std::string pay = PageStyle::Chips(int64_t{coins} * row.mult[coins - 1]);
            AddText(pay, 27, Align::Right, {1, 0.85f, 0.4f}, {ColumnX(coins), y, 106, 30});
        }
        y += kRowStep;
    }
}

void PayTable::LightColumn(int coins) const {
    // Coins out of range light the nearest column, so 0 lights the first.
    if (_colHighlight) Place(*_colHighlight, {ColumnX(Clamp(coins, 1, kMaxCoins)) - 8, 8, 124, 372});
}

void PayTable::ClearRows() const {
    for (const Ref<Image>& light : _rowHighlights) light->SetAlpha(0);
}

Routine PayTable::HighlightRow(int row, float delay) const {
    if (!ItemAt(_rowHighlights, row)) co_return;
    const Ref<Image> light = _rowHighlights[row];
    co_await Seconds(delay);
    for (float time = 0; time < kPulseSeconds; time += Clock::Delta()) {
        // Swings between 0.05 and 0.45, so the row never goes fully dark during the pulse.
        light->SetAlpha(0.25f + 0.2f * std::sin(5 * time));
        co_await NextFrame();
    }
    light->SetAlpha(0.3f);
}

}  // namespace Devaze::Game
