/*
 * Checks which node a pointer reaches and what its press, move and release turn into. Input::Feed
 * queues raw events, and the next ui.Step hands them to nodes, buttons and behaviours; Tap and
 * Drag wrap that sequence. Several tests change the tree between press and release, through
 * AfterFrame or by hand, because that is where a click can get lost or reach the wrong node. At
 * counts from the top-left corner.
 */
#include "platform/widgets/WidgetFixture.h"

namespace Devaze::Testing {
namespace {

using PointerTest = WidgetFixture;

TEST_F(PointerTest, TheFrontmostNodeThatTakesTapsIsHit) {
    Button& back = AddButton(canvas, "Back", {0, 0, 300, 300});
    Button& front = AddButton(canvas, "Front", {100, 100, 100, 100});
    Button& outside = AddButton(front, "Outside", {300, 0, 100, 100});
    // The box lies over all three buttons but takes no taps, so hits pass through it. A group
    // alpha of 0, in contrast, does not stop a node from being hit.
    AddBox(canvas, {0, 0, 600, 600});
    front.SetGroupAlpha(0);
    EXPECT_EQ(Input::NodeAt(At(150, 150)), &front);
    EXPECT_EQ(Input::NodeAt(At(450, 150)), &outside);

    // "Outside" spans 400 to 500 and lies beyond its parent's 100 to 200. The mask cuts it off for
    // hits as it does for sight.
    front.SetMask(Node::Mask::Rectangle);
    EXPECT_EQ(Input::NodeAt(At(450, 150)), nullptr);
    front.SetVisible(false);
    EXPECT_EQ(Input::NodeAt(At(150, 150)), &back);
    front.SetVisible(true).SendToBack();
    EXPECT_EQ(Input::NodeAt(At(150, 150)), &back);

    Node& porthole = Add(ui.Keep<Canvas>(5), "Porthole", {0, 0, 200, 200});
    porthole.SetMask(Node::Mask::Circle);
    Image& above = AddPage(porthole);
    AddPage(ui.Keep<Canvas>(-1));
    // The circle has a radius of 100 around (100, 100). The point (100, 20) is 80 away and inside;
    // (20, 20) is about 113 away, so the hit falls through to the lower canvas.
    EXPECT_EQ(Input::NodeAt(At(100, 20)), &above);
    EXPECT_EQ(Input::NodeAt(At(20, 20)), &back);
}

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnAnEnabledButton) {
    NoteClicks(AddButton(canvas, "Behind", {0, 0, 600, 600}));
    Button& button = NoteClicks(AddButton(canvas, "Go", {0, 0, 200, 100}));
    button.OnClick([&] { journal.push_back("second"); });
    AddBox(button, {0, 0, 50, 50}).SetTakesTaps(true);

    ui.Tap(At(20, 20));
    // Press and release fall on different parts of the button, the inner box and the bare area,
    // and still make one click.
    ui.Drag(At(20, 20), At(180, 80));
    EXPECT_THAT(Heard(), ElementsAre("Go:click", "second", "Go:click", "second"));

    ui.Drag(At(20, 20), At(400, 400));
    for (const auto& interrupt :
         std::vector<std::function<void()>>{[] { Input::Feed::PointerGone(); }, [&] { button.Hide(), button.Show(); },
                                            [&] { button.SetEnabled(false); }}) {
        Input::Feed::PointerDown(At(100, 50));
        ui.Step();
        interrupt();
        Input::Feed::PointerUp(At(100, 50));
        ui.Step();
    }
    // The last interruption left the button disabled. It gives no click and does not let the tap
    // through to "Behind" either.
    ui.Tap(At(100, 50));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, AButtonThatShrinksUnderThePressClicksButOneThatGetsCoveredDoesNot) {
    Button& button = NoteClicks(AddButton(canvas, "Go", {0, 0, 500, 100}));
    // At 0.95 the button is 475 wide and no longer reaches the pressed point at 495, yet the click
    // must count.
    ui.AfterFrame = [&] { button.SetScale(0.95f); };
    ui.Tap(At(495, 50));
    EXPECT_THAT(Heard(), ElementsAre("Go:click"));

    ui.AfterFrame = [&] { AddPage(canvas); };
    ui.Tap(At(250, 50));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, AListenerMayDestroyItsButtonOrItsCanvas) {
    Button& button = AddButton(canvas, "Once", {0, 0, 200, 100});
    // NoteClicks adds a second listener. It still has to run after the first has destroyed the
    // button, or even the whole canvas, so the call may not depend on either being alive.
    NoteClicks(button.OnClick([&] { button.Destroy(); }));
    ui.Tap("Once");

    auto doomed = std::make_unique<Canvas>(1);
    NoteClicks(AddButton(*doomed, "Quit", {0, 0, 200, 100}).OnClick([&] { doomed.reset(); }));
    ui.Tap("Quit");
    EXPECT_THAT(Heard(), ElementsAre("Once:click", "Quit:click"));
}

TEST_F(PointerTest, BehavioursHearThePointerOverAnythingInsideTheirNode) {
    Node& panel = Add(canvas, "Panel", {0, 0, 10, 10});
    panel.Attach<Spy>(journal);
    AddButton(panel, "A", {0, 0, 100, 100}).Attach<Spy>(journal);
    AddButton(panel, "B", {100, 0, 100, 100});
    Heard();

    Input::Feed::PointerDown(At(50, 50));
    Input::Feed::PointerMove(At(150, 50));
    ui.Step();
    EXPECT_TRUE(Input::PointerPressed());
    // Events go from the inner node outwards. The panel hears no "leave", because "B" is inside it
    // too, although both buttons reach beyond its own 10 by 10.
    EXPECT_THAT(Heard(), ElementsAre("A:down", "Panel:down", "A:leave"));

    Input::Feed::PointerUp(At(900, 50));
    ui.Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), At(900, 50));
    // Whoever heard the press hears the release, wherever the pointer has gone by then.
    EXPECT_THAT(Heard(), ElementsAre("Panel:leave", "A:up", "Panel:up"));
}

TEST_F(PointerTest, ATintFadesForATenthOfASecond) {
    AddButton(canvas, "Go", {0, 0, 200, 100});
    Redrawn();
    Input::Feed::PointerDown(At(50, 50));
    int frames = 0;
    // Three steps cover just 0.09 seconds, so the fourth ends the fade and the fifth may not
    // redraw. The assertion keeps an endless fade from hanging the test.
    for (ui.Step(0.03); Redrawn(); ui.Step(0.03)) ASSERT_LT(++frames, 10);
    EXPECT_EQ(frames, 4);
}

TEST_F(PointerTest, ASliderFollowsThePointerInWholeSteps) {
    Slider& slider = AddSlider(AddList(canvas, {0, 0, 400, 600}, 20).Content(), {0, 0, 90, 460});
    slider.Changed.Add([&](int value) { journal.push_back(std::to_string(value)); });
    slider.SetRange(100, 104);
    slider.SetValueWithoutEvent(101);
    slider.SetValue(101);
    // The handle is 60 high and travels 460 - 60 = 400, or 100 for each of the four values. At 101
    // it sits 100 above the slider's lower edge at 620.
    EXPECT_THAT(ui.FindNamed("Handle").ScreenRect(), IsRect(0, 720, 90, 60));
    EXPECT_THAT(Heard(), IsEmpty());

    // The tap is 320 above the lower edge. Less half a handle that is 290, or 2.9 steps, which
    // rounds to 103. The drag then belongs to the slider, not to the list around it.
    ui.Tap(At(45, 140));
    ui.Drag(At(45, 130), At(45, 900));
    EXPECT_THAT(Heard(), ElementsAre("103", "102", "101", "100"));

    slider.SetRange(0, 4000);
    // With 100 of 4000 the handle covers 390 to 450 from the top, so 400 is on it. Treated as a
    // tap on the track, it would jump to 300.
    ui.Tap(At(45, 400));
    EXPECT_EQ(slider.Value(), 100) << "a tap on the handle does not move it";

    // The distance between these ends does not fit in 32 bits, so the arithmetic needs a wider
    // type.
    slider.SetRange(INT32_MIN, INT32_MAX);
    ui.Tap(At(45, 5));
    EXPECT_EQ(slider.Value(), INT32_MAX);
    slider.SetRange(7, 3);
    ui.Tap(At(45, 5));
    EXPECT_EQ(slider.Value(), 7);
}

}  // namespace
}  // namespace Devaze::Testing
