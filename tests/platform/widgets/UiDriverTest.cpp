/*
 * Checks the driver that the other interface tests lean on: what it counts as visible, which
 * widget it picks for a text, and how its waits move the clocks. A tap by text looks for a match,
 * scrolls it into view if needed and presses there, so the node in front gets it as it would from
 * a player. When that fails, the driver throws an Error that names the obstacle or lists the
 * visible texts.
 */
#include "platform/core/Task.h"
#include "platform/widgets/WidgetFixture.h"

namespace Devaze::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using UiDriverTest = WidgetFixture;

TEST_F(UiDriverTest, SeesOnlyWhatAPlayerCanRead) {
    constexpr Rect kSpot{100, 100, 300, 50};
    AddLabel(canvas, "behind the page", kSpot);
    Image& page = AddPage(canvas);
    AddLabel(page, "<b>bold</b>", kSpot).SetMarkup();
    AddLabel(page, "hidden", kSpot).Hide();
    AddLabel(page, "clear", kSpot).SetAlpha(0);
    AddLabel(page, "faded", kSpot).SetGroupAlpha(0.01f);
    AddLabel(page, "flat", kSpot).SetScale(0);
    AddLabel(page, "off the screen", {3000, 0, 300, 50});
    AddLabel(page, "overflowing", {100, 300, 0, 0});
    AddLabel(page, "covered", {100, 500, 100, 50});
    AddBox(page, {0, 450, 600, 150}).SetTakesTaps(true);
    // Rows are 80 high, so a list of 160 shows two of its five.
    AddList(page, {900, 0, 300, 160}, 5);
    // A page this faint leaves what is under it readable, although it covers the whole screen.
    AddPage(canvas).SetAlpha(0.1f);
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("bold", "overflowing", "Linha 1", "Linha 2"));
}

TEST_F(UiDriverTest, TapsTheBestMatchAndScrollsToIt) {
    NoteClicks(AddButton(canvas, "Sair", {0, 0, 300, 80}));
    NoteClicks(AddButton(canvas, "Sair da mesa", {0, 100, 300, 80}));
    AddLabel(canvas, "Sair", {0, 200, 300, 80});
    AddList(canvas, {900, 0, 300, 300}, 40);
    NoteClicks(ui.FindNamed<Button>("Linha 33"));
    AddLabel(canvas, "Ladrilho", {0, 400, 300, 80});
    NoteClicks(Add<Button>(canvas, "Over", {0, 400, 300, 80})).SetColor(kClear);

    // The exact "Sair" on a button wins over the longer text and over the plain label. Row 33
    // starts 2560 down in a list 300 high, so it has to be scrolled to. The tap on "Ladrilho"
    // lands on the clear button above it.
    for (const char* text : {"Sair", "da mesa", "Linha 33", "Ladrilho"}) ui.Tap(text);
    EXPECT_THAT(Heard(), ElementsAre("Sair:click", "Sair da mesa:click", "Linha 33:click", "Over:click"));
}

TEST_F(UiDriverTest, TapsTheButtonOfOneRow) {
    for (const int index : {0, 1, 2}) {
        Node& row = Add(canvas, "Row", {0, index * 100, 900, 90});
        AddLabel(row, "Missão " + std::to_string(index), {0, 0, 300, 90});
        AddButton(row, "Resgatar", {600, 0, 300, 90}).OnClick([=, this] { journal.push_back(std::to_string(index)); });
    }
    ui.TapNear("Resgatar", "Missão 1");
    EXPECT_THAT(Heard(), ElementsAre("1"));
}

TEST_F(UiDriverTest, AFailureSaysWhatIsInTheWayAndWhatIsVisible) {
    AddButton(canvas, "Jogar", {0, 0, 300, 80});
    // A fully clear page still takes taps, so "Jogar" can be read but not reached.
    AddPage(canvas).SetAlpha(0);
    EXPECT_THAT([&] { ui.Tap("Jogar"); }, ThrowsMessage<Error>(HasSubstr("would go to Canvas/Page")));
    EXPECT_THAT([&] { ui.Tap("Loja"); }, ThrowsMessage<Error>(AllOf(HasSubstr("Loja"), HasSubstr("Jogar"))));
}

TEST_F(UiDriverTest, ALongWaitIsExactOnEveryClockInFewFrames) {
    int frames = 0;
    ui.AfterFrame = [&] { ++frames; };
    const double start = Clock::Now();
    ui.Wait(600.01);
    EXPECT_NEAR(Clock::Now() - start, 600.01, 1e-6);
    // Fewer than 3000 frames for 600 seconds means steps above 0.2 seconds on average, and they
    // still have to add up exactly.
    EXPECT_LT(frames, 3000);

    const Task<> timer = Delay(100);
    ui.PauseFor(101);
    EXPECT_TRUE(timer.IsDone());
    // The pause lets timers run out but must not show up as one huge frame.
    EXPECT_LT(Clock::UnscaledDelta(), 0.1);
}

}  // namespace
}  // namespace Devaze::Testing
