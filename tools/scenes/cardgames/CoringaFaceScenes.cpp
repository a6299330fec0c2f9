/*
 * Shows every Coringa card face on one sheet. Each colour fills a row with its ten numbers and
 * three action cards, and the cards without a colour follow with the bare glyphs. Cards are built
 * from the same records the game receives.
 */
#include "cardgames/CoringaCardUi.h"
#include "net/records/CoringaRecords.h"
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

const Scene faces("cardgames/coringa-faces", [](UiDriver& ui) {
    constexpr Vec2 kSize{121, 176};
    Sheet& sheet = ui.Keep<Sheet>("Coringa");
    const auto add = [&](const CoringaCardDto& card) {
        // Up is positive here, so the cell's centre is at (60.5, -88).
        CoringaCardUi::Create(sheet, sheet.Cell("", kSize), card, kSize.x).SetPosition({kSize.x / 2, -kSize.y / 2});
    };

    for (int color = 0; color < Count(CoringaCardUi::Main); ++color) {
        for (int number = 0; number <= 9; ++number) add({"n", color, number});
        for (const char* kind : {"skip", "rev", "d2"}) add({kind, color});
        sheet.NewRow();
    }
    for (const char* kind : {"wild", "w4", ""}) add({kind});
    // The wild glyph is the last one and is included.
    for (int glyph = 0; glyph <= CoringaCardUi::kWildGlyph; ++glyph) {
        sheet.Add("", CoringaCardUi::Shape(glyph), {kSize.y, kSize.y});
    }
});

}  // namespace
}  // namespace Devaze::Testing
