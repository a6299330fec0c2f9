/*
 * Checks how a list turns drags, throws and the wheel into a scroll position, and who gets the
 * pointer when a row or an inner list wants it too. Drag feeds the moves, Wait lets the glide or
 * spring run on, and Scrolled reads the result from the content's position, which grows as the
 * list moves towards its end. The options set what happens after the release and beyond the ends.
 */
#include "platform/widgets/WidgetFixture.h"

namespace Devaze::Testing {
namespace {

class ScrollViewTest : public WidgetFixture {
protected:
    /// 400 high, with 3,600 to scroll.
    ScrollView& List(ScrollOptions options = {}) { return AddList(canvas, {0, 200, 400, 400}, 50, options); }
    static float Scrolled(const ScrollView& list) { return list.Content().Position().y; }
};

TEST_F(ScrollViewTest, ADragOnARowScrollsAndCancelsTheClick) {
    ScrollView& list = List();
    list.DragBegan.Add([&] { journal.push_back("drag"); });
    NoteClicks(ui.FindNamed<Button>("Linha 3")).Attach<Spy>(journal);
    Heard();

    // The pointer moves 5 units in all, too little for a drag, so the row still gets its click.
    // The longer drag below takes the press away: the row hears "up" before the drag begins, and
    // no click.
    ui.Drag(At(200, 400), At(203, 396));
    EXPECT_THAT(Heard(), ElementsAre("Linha 3:down", "Linha 3:up", "Linha 3:click", "Linha 3:leave"));

    ui.Drag(At(200, 400), At(200, 250), 0.25, 1);
    ui.Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("Linha 3:down", "Linha 3:up", "drag", "Linha 3:leave"));
    EXPECT_NEAR(Scrolled(list), 150, 0.1);
}

TEST_F(ScrollViewTest, AThrowGlidesOnAndAPressStopsIt) {
    ScrollView& list = List({.deceleration = 0.25f});
    ui.Drag(At(200, 550), At(200, 250), 0.5);
    const float thrown = list.Velocity();
    EXPECT_NEAR(thrown, 600, 30);
    ui.Wait(1);
    // The deceleration is the share of speed left after one second, so 0.25 leaves a quarter. The
    // drag itself gave 300 units in half a second, or 600 per second.
    EXPECT_NEAR(list.Velocity(), thrown / 4, 1);
    EXPECT_GT(Scrolled(list), 600);

    ui.Tap(At(200, 400));
    EXPECT_EQ(list.Velocity(), 0);
}

TEST_F(ScrollViewTest, AnElasticEndGivesAndComesToRest) {
    ScrollView& list = List();
    ui.Drag(At(200, 250), At(200, 550), 0.25, 1);
    // Pulled 300 past its start, the list gives way by only a part of that, then springs back to
    // exactly 0.
    EXPECT_THAT(Scrolled(list), testing::AllOf(testing::Lt(-80), testing::Gt(-200)));
    ui.Wait(1);
    EXPECT_EQ(Scrolled(list), 0);

    list.SetVelocity(50'000);
    ui.Wait(2);
    EXPECT_EQ(Scrolled(list), 3600);
    // Content shorter than the view has nowhere to scroll, so the list must return from 3600 by
    // itself.
    list.Content().SetSize({400, 100});
    ui.Wait(2);
    EXPECT_EQ(Scrolled(list), 0);

    Redrawn();
    ui.Wait(1);
    EXPECT_FALSE(Redrawn());
}

TEST_F(ScrollViewTest, AClampedEndStopsDragsThrowsAndTheWheel) {
    ScrollView& list = List({.elasticity = 0, .wheelStep = 30});
    ui.Drag(At(200, 250), At(200, 550));
    EXPECT_EQ(Scrolled(list), 0);
    // Three notches of 30 make 90. Five back would make -60 and stop at 0.
    ui.Wheel(At(200, 400), -3);
    EXPECT_EQ(Scrolled(list), 90);
    ui.Wheel(At(200, 400), 5);
    EXPECT_EQ(Scrolled(list), 0);

    // This starts at 3564, 36 short of the end, so one step at 9000 per second overshoots. The
    // clamp must also clear the speed.
    list.SetProgress(0.99f);
    list.SetVelocity(9000);
    ui.Step();
    EXPECT_EQ(Scrolled(list), 3600);
    EXPECT_EQ(list.Velocity(), 0);
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
    ScrollView& page = List({.deceleration = 0});
    ScrollView& strip = AddList(page.Content(), {0, 100, 400, 200}, 10, {ScrollOptions::Axis::Horizontal, 0, 0});
    // Both drags start on the strip, and the longer direction picks the list: 320 across moves the
    // strip by 320 of 1600, and 100 upwards moves the page. The smaller part of each is ignored.
    ui.Drag(At(350, 400), At(30, 380));
    EXPECT_FLOAT_EQ(strip.Progress(), 0.2f);
    EXPECT_EQ(strip.Content().Position(), Vec2(-320, 0));
    EXPECT_EQ(Scrolled(page), 0);

    ui.Drag(At(200, 400), At(180, 300));
    EXPECT_FLOAT_EQ(strip.Progress(), 0.2f);
    EXPECT_FLOAT_EQ(Scrolled(page), 100);
}

TEST_F(ScrollViewTest, TheEndCountsRowsAddedInTheSameFrame) {
    ScrollView& chat = Add<ScrollView>(canvas, "Chat", {0, 0, 400, 300});
    chat.Content().Span(Anchor::TopLeft, Anchor::TopRight);
    chat.Content().SetVerticalLayout({.fitHeight = true});
    for (int i = 0; i < 30; ++i) AddLabel(chat.Content(), "Oi", {});
    const Label& last = AddLabel(chat.Content(), "Última", {});
    // No step runs after the rows are added, so SetProgress has to lay the content out first or it
    // would stop at the old end.
    chat.SetProgress(1);
    EXPECT_NEAR(last.ScreenRect().y, chat.ScreenRect().y, 0.01);
}

}  // namespace
}  // namespace Devaze::Testing
