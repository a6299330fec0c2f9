/*
 * Checks the tree of nodes: where layout puts them, when their hooks and ticks run, how long they
 * live and when they cause a new frame. Rectangles are in screen pixels with y upwards, while Add
 * and its relatives place widgets from the top-left corner. Hooks and ticks write to the journal,
 * which Heard empties, so each expectation covers just what happened since the one before. Destroy
 * takes a node out of the tree at once, but its memory lasts until the step ends.
 */
#include "platform/widgets/WidgetFixture.h"

namespace Devaze::Testing {
namespace {

using NodeTest = WidgetFixture;

TEST_F(NodeTest, AnchorsFollowTheScreen) {
    Node& bar = canvas.Add("Bar");
    // The insets run left, bottom, right, top. On a 1920 by 1080 screen the bar starts at 480 + 10
    // = 490 and is 1440 - 10 - 30 = 1400 wide.
    bar.Span({0.25f, 0}, {1, 0.5f}, {10, 20, 30, 40});
    Node& corner = bar.Add("Corner");
    corner.Pin(Anchor::TopRight, {-5, -6}, {100, 50});
    EXPECT_THAT(bar.ScreenRect(), IsRect(490, 20, 1400, 480));
    EXPECT_THAT(corner.ScreenRect(), IsRect(1785, 444, 100, 50));

    // The canvas keeps its height of 1080 units, so 540 pixels give a scale of 0.5 and a width of
    // 1200 / 0.5 = 2400. The corner's left edge is 2400 - 30 - 5 - 100 = 2265 units, or 1132.5
    // pixels.
    ui.SetScreen(1200, 540);
    EXPECT_FLOAT_EQ(canvas.Width(), 2400);
    EXPECT_THAT(corner.ScreenRect(), IsRect(1132.5, 222, 50, 25));
}

TEST_F(NodeTest, TurnsAndScalesAboutThePivot) {
    Node& card = canvas.Add("Card");
    card.Pin(Anchor::BottomLeft, {500, 300}, {200, 100});
    card.SetRotation(90);
    // Scale comes before rotation: the corner (200, 100) becomes (400, -100), a quarter turn makes
    // it (100, 400), and the pivot at (500, 300) puts it at (600, 700).
    card.SetScale({2, -1});
    EXPECT_THAT(card.ScreenRect(), IsRect(500, 300, 100, 400));
    EXPECT_LT(glm::distance(card.FromScreen({600, 700}), Vec2(200, 100)), 0.01f);

    // Yaw narrows what the rotation has already turned: the cosine of 60 degrees is 0.5, so the
    // width goes from 100 to 50 and the height stays.
    card.SetYaw(60);
    EXPECT_THAT(card.ScreenRect(), IsRect(500, 300, 50, 400));
}

TEST_F(NodeTest, ValuesThatCollapseANodeHideItAndHarmNothing) {
    const std::function<void(Node&)> spoilers[] = {
        [](Node& node) { node.SetScale(0); }, [](Node& node) { node.SetScale(NAN); },
        [](Node& node) { node.SetPosition({NAN, 0}); }, [](Node& node) { node.SetSize({INFINITY, NAN}); },
        [](Node& node) { node.SetRotation(INFINITY); }};
    for (const auto& spoil : spoilers) {
        ScrollView& list = AddList(canvas, {0, 0, 400, 400}, 10);
        spoil(list);
        // Dragging a spoiled list runs its hit test and scrolling on the bad numbers before
        // anything is checked.
        ui.Drag(At(200, 300), At(200, 100));
        ASSERT_TRUE(Redrawn());
        EXPECT_EQ(drawn.DrawCalls(), 0);
        EXPECT_EQ(Input::NodeAt(At(10, 10)), nullptr);
        list.Destroy();
    }
}

TEST_F(NodeTest, StacksFollowTheirContentAtOnce) {
    Node& stack = Add(canvas, "Stack", {0, 0, 300, 10});
    stack.SetVerticalLayout({.padding = {10, 4, 20, 6}, .spacing = 8, .fitHeight = true});
    Node& fixed = Add(stack, "Fixed", {0, 0, 1, 50});
    Node& row = stack.Add("Row");
    row.SetVerticalLayout({.padding = Insets::All(5)});
    Label& body = AddLabel(row, "Oi", {}).SetWrap();
    const float line = body.Height();
    // The padding runs left, bottom, right, top. Above the text lie 6 + 50 + 8 + 5 = 69 units, and
    // its width is 300 - 30 - 10 = 260.
    EXPECT_THAT(body.ScreenRect(), IsRect(15, 1080 - 69 - line, 260, line));
    EXPECT_FLOAT_EQ(stack.Height(), 78 + line);

    body.SetText("Uma frase longa demais para a linha");
    const float lines = body.Height();
    EXPECT_GE(lines, 2 * line);
    fixed.Hide();
    // A hidden child gives up its spacing as well as its height, which leaves the paddings of the
    // stack and the row, 10 + 10.
    EXPECT_FLOAT_EQ(stack.Height(), 20 + lines);

    stack.SetSize({1500, 10});
    EXPECT_FLOAT_EQ(stack.Height(), 20 + line);
    row.Destroy();
    EXPECT_FLOAT_EQ(stack.Height(), 10);
}

TEST_F(NodeTest, HooksAndTicksFollowTheInheritedState) {
    Node& page = canvas.Add("Page");
    Node& child = page.Add("Child");
    child.Attach<Spy>(journal);
    child.OnTick([&] { journal.push_back("tick"); });
    ui.Step();
    EXPECT_THAT(Heard(), ElementsAre("Child:on", "tick"));

    // Under a hidden page the child's own Hide and Show change nothing that counts, so one "off"
    // is heard and no tick runs.
    page.Hide();
    child.Hide();
    child.Show();
    ui.Step();
    EXPECT_THAT(Heard(), ElementsAre("Child:off"));

    child.MoveTo(canvas);
    child.Hide();
    child.Show();
    ui.Step();
    child.Destroy();
    ui.Step();
    EXPECT_THAT(Heard(), ElementsAre("Child:on", "Child:off", "Child:on", "tick", "Child:off"));
}

TEST_F(NodeTest, TicksAndHooksMayChangeTheTreeAndThrow) {
    struct HideParent : Behaviour {
        void OnEnable() override { Owner().Parent()->Hide(); }
    };
    Node& page = canvas.Add("Page");
    page.Hide();
    // The first child hides the page while Show is still enabling the children, so the second must
    // never hear "on".
    page.Add("First").Attach<HideParent>();
    page.Add("Second").Attach<Spy>(journal);
    page.Show();
    EXPECT_FALSE(page.IsShown());
    EXPECT_THAT(Heard(), IsEmpty());

    ExpectWarning("falhou");
    canvas.Add("Killer").OnTick([&] {
        // The running tick destroys its own node and the victim, whose tick is then skipped. The
        // new nodes wait for the next step: 100 entries after two steps, where 200 would mean they
        // ran in both. The throw ends up as a warning and does not stop later ticks.
        canvas.DestroyChildren();
        for (int i = 0; i < 100; ++i) canvas.Add("New").OnTick([&] { journal.push_back("new"); });
        throw Error("falhou");
    });
    canvas.Add("Victim").OnTick([&] { journal.push_back("victim"); });
    ui.Step();
    ui.Step();
    EXPECT_EQ(Heard(), Journal(100, "new"));
}

TEST_F(NodeTest, ADestroyedNodeLastsUntilTheEndOfTheFrame) {
    Node& row = canvas.Add("Row");
    const Ref<Label> label = AddLabel(row, "a", {});
    row.Destroy();
    // A Ref turns false at Destroy, yet the node behind it can still be used until the step ends.
    // After that, access throws. A child added to a destroyed node counts as destroyed from the
    // start.
    EXPECT_FALSE(label);
    EXPECT_THAT(canvas.Children(), IsEmpty());
    EXPECT_EQ(label->SetText("b").OwnCanvas(), nullptr);
    EXPECT_FALSE(Ref(row.Add("Late")));

    ui.Step();
    EXPECT_THROW(label->SetText("c"), Error);
}

TEST_F(NodeTest, ACanvasGoesQuietlyWithAllItHolds) {
    struct HideOnExit : Behaviour {
        Ref<Node> other;
        // Runs while the canvas is being taken down. If the field were already freed, the access
        // would throw out of a destructor and end the program.
        ~HideOnExit() override { other->Hide(); }
    };
    auto doomed = std::make_unique<Canvas>(1);
    auto& first = doomed->Attach<HideOnExit>();
    InputField& field = AddField(*doomed, "Nome", {0, 0, 400, 80});
    field.Attach<Spy>(journal);
    first.other = field;
    Input::Feed::PointerDown(At(50, 40));
    ui.Step();
    const Ref<Node> pending = doomed->Add("Pending");
    pending->Destroy();
    EXPECT_THAT(Heard(), ElementsAre("Field:on", "Field:down"));

    // The field's spy hears neither "off" nor "up", and the node waiting to be freed goes along
    // with the canvas.
    doomed.reset();
    EXPECT_TRUE(pending.IsFreed());
    EXPECT_EQ(InputField::Focused(), nullptr);
    Input::Feed::Type("a");
    Input::Feed::PointerUp(At(90, 40));
    ui.Step();
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(NodeTest, OnlyAChangeToWhatIsShownAsksForAFrame) {
    Label& shown = AddLabel(canvas, "a", {0, 0, 10, 10});
    Node& hidden = canvas.Add("Hidden");
    hidden.Hide();
    AddList(canvas, {0, 100, 400, 400}, 10);
    AddField(canvas, "Nome", {500, 0, 400, 80});
    EXPECT_TRUE(Redrawn());

    // Each value set here is the one already in place, so none may ask for a frame.
    shown.SetText("a").SetColor(kWhite).Pin(Anchor::TopLeft, {0, 0}, {10, 10});
    shown.Show();
    AddButton(hidden, "b", {0, 0, 10, 10}).SetText("c").Destroy();
    ui.Wait(2);
    EXPECT_FALSE(Redrawn());

    shown.SetText("b");
    EXPECT_TRUE(Redrawn());
    shown.Hide();
    EXPECT_TRUE(Redrawn());
}

TEST_F(NodeTest, WhatLiesBehindAnOpaquePageIsNotPainted) {
    struct Probe : Node {
        mutable int paints = 0;
        void Paint(const Painting&) const override { ++paints; }
    };
    const Probe& behind = canvas.Add<Probe>("Behind");
    Image& page = AddPage(canvas);
    const Probe& inside = page.Add<Probe>("Inside");
    const Probe& after = canvas.Add<Probe>("After");
    Redrawn();
    EXPECT_EQ(std::tuple(behind.paints, inside.paints, after.paints), std::tuple(0, 1, 1));

    // Three ways to stop covering the screen, each of which paints the node behind once: a group
    // alpha below 1, a sprite with an alpha of 254, and a shift by one unit.
    page.SetGroupAlpha(0.9f);
    Redrawn();
    page.SetGroupAlpha(1);
    page.SetSprite(Texture::Make(Bitmap(2, 2, {0, 0, 0, 254})));
    Redrawn();
    page.SetSprite({}).SetPosition({1, 0});
    Redrawn();
    EXPECT_EQ(behind.paints, 3);
}

}  // namespace
}  // namespace Devaze::Testing
