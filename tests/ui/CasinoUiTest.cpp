/*
 * Checks small parts of the casino screens: shortened amounts, the tag that shows a bet beside its
 * chip, and the click of an action button.
 */
#include "ui/kit/CasinoUi.h"

#include <gmock/gmock.h>

#include "support/ui/UiDriver.h"
#include "ui/catalog/ChipSet.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

TEST(CasinoUiTest, ShortAmountsAreCutToOneDecimal) {
    // Digits are cut and not rounded, so 1999 gives 1.9K and 999999 stays below 1M. A decimal of
    // zero is left out, and no unit follows M.
    const std::pair<int64_t, std::string> cases[] = {
        {-5000, "-5000"},   {999, "999"},    {1000, "1K"},      {1050, "1K"},          {1999, "1.9K"},
        {999999, "999.9K"}, {1000000, "1M"}, {2590000, "2.5M"}, {5000000000, "5000M"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CasinoUi::Short(amount), text);
}

TEST(CasinoUiTest, ATagFitsItsAmountAndHidesWithoutOne) {
    UiKit kit;
    const CasinoUi::Tag tag = CasinoUi::MakeTag(kit, kit.CanvasRoot(), "Tag");

    CasinoUi::SetTag(tag, 0, 500, 300);
    EXPECT_FALSE(tag.Root->IsActive());

    CasinoUi::SetTag(tag, 1500, 500, 300);
    EXPECT_TRUE(tag.Root->IsActive());
    EXPECT_EQ(tag.Root->Size(), Vec2(164, 52));
    // The tag is centred on the given point but placed by its top left corner: 500 - 82 = 418, and
    // 300 - 26 = 274 downwards, hence negative.
    EXPECT_EQ(tag.Root->Position(), Vec2(418, -274));
    EXPECT_EQ(tag.Text->Text(), "1.5K");
    EXPECT_EQ(tag.Chip->GetSprite(), ChipSet::SpriteAt(5, 128, false));
}

TEST(CasinoUiTest, AnActionButtonClicksBeforeItActs) {
    UiDriver ui;
    Sfx::Init();
    UiKit& kit = ui.Keep<UiKit>();
    int soundsAtAction = 0;
    CasinoUi::ActionButton(kit, kit.CanvasRoot(), "PEDIR", 30).OnClick([&] {
        // Counted inside the handler, since a count taken after the tap could not tell which came
        // first.
        soundsAtAction = Count(ui.Sounds.Played);
    });

    ui.Tap("PEDIR");
    EXPECT_EQ(soundsAtAction, 1);
}

}  // namespace
}  // namespace Devaze::Testing
