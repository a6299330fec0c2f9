/*
 * Tests the dealer puppet: how its pieces are laid out, how the arm deals and reaches, and how the
 * face changes and blinks. `Puppet` builds the rig on a canvas with plain pictures and moves a
 * manual clock in small frames. A test asks for a gesture, runs some frames, and then reads the
 * joint angles, the pictures shown or the release callbacks. The freeze calls set a pose at once
 * and need no frames.
 */
#include "table/DealerRig.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/gfx/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widgets.h"
#include "support/ExpectedLog.h"
#include "support/ui/PlainDealerArt.h"

namespace Devaze::Game {
namespace {

using Expr = DealerRig::Expr;
using testing::ElementsAre;
using testing::FloatNear;
using Testing::PlainDealerArt;

constexpr double kFrame = 0.01;

/// A puppet of 256 units on a canvas, in a time that the test moves.
class Puppet {
public:
    explicit Puppet(std::initializer_list<std::string_view> without = {}) : _art(without) {
        Screen::Set(1920, 1080);
        Clock::BeginFrame();
        // The callback adds its node while the rig is being built, which puts the shoe above the
        // body and below the arm.
        rig.Build(canvas, [this] { canvas.Add("Shoe"); });
        rig.Place(Anchor::TopLeft, {800, -100}, 256);
    }

    void Run(double seconds) {
        // Rounded, because a quotient such as 0.15 / 0.01 may fall just short of a whole number
        // and lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            _time.Advance(kFrame);
            Clock::BeginFrame();
            Widgets::Tick();
        }
    }

    /// The screen point that lies so many picture pixels right of the shoulder and below it.
    static Vec2 FromShoulder(float right, float down) { return {800 + (360 + right) / 2, 980 - (282 + down) / 2}; }
    /// Along the line on which the arm throws without aiming.
    static Vec2 Ahead(float distance) { return FromShoulder(0.54024f * distance, 0.84151f * distance); }

    // The pieces hang on one another: the head and its lids on the body, the forearm and the hand
    // on the arm. A turn of one joint therefore carries everything further out.
    Image& Body() const { return Part(*rig.BodyRoot().Child("Clip"), "Corpo"); }
    Image& Head() const { return Part(Body(), "Cabeca"); }
    Image& Lids() const { return Part(Head(), "Palpebras"); }
    Image& Arm() const { return Part(rig.ArmRoot(), "Braco"); }
    Image& Forearm() const { return Part(Arm(), "Antebraco"); }
    Image& Hand() const { return Part(Forearm(), "Mao"); }
    std::array<float, 3> Joints() const { return {Arm().Rotation(), Forearm().Rotation(), Hand().Rotation()}; }

private:
    // The cast is to a reference, so a child that is not an image throws `std::bad_cast`.
    static Image& Part(Node& parent, std::string_view name) { return dynamic_cast<Image&>(*parent.Child(name)); }

    // Members are made in this order, so the manual time and the pictures are in place before the
    // canvas and the rig, and outlast them.
    ManualTime _time;
    PlainDealerArt _art;

public:
    Canvas canvas{0};
    DealerRig& rig = canvas.Attach<DealerRig>();
};

// Compares pixels instead of texture objects, so it can tell two pieces apart only if their
// pictures differ. A hidden image shows nothing.
bool Shows(const Image& image, const std::string& piece) {
    return image.IsVisible() && std::ranges::equal(image.GetSprite().texture->Pixels().Pixels(),
                                                   Texture::Load("DealerArt/dealer_" + piece)->Pixels().Pixels());
}

auto Angles(float shoulder, float elbow, float wrist) {
    return ElementsAre(FloatNear(shoulder, 0.1f), FloatNear(elbow, 0.1f), FloatNear(wrist, 0.1f));
}

TEST(DealerRigTest, NeedsItsBodyAndUpperArm) {
    // No plain pictures have been set up at this point.
    EXPECT_FALSE(DealerRig::Available());
    for (const auto& [missing, available] : {std::pair{"corpo", false}, {"braco_sup", false}, {"antebraco", true}}) {
        // Made and removed in each pass, so just one piece is missing at a time.
        const PlainDealerArt art({missing});
        EXPECT_EQ(DealerRig::Available(), available) << missing;
    }
}

TEST(DealerRigTest, PiecesShareOneSquareWithThePropsBetweenBodyAndArm) {
    Puppet puppet;
    EXPECT_EQ(puppet.rig.BodyRoot().SiblingIndex(), 0);
    EXPECT_EQ(puppet.canvas.Child("Shoe")->SiblingIndex(), 1);
    for (const Image* piece : {&puppet.Body(), &puppet.Lids(), &puppet.Hand()}) {
        // The square hangs 800 from the left and 100 below the top of a 1080 screen, so with 256
        // units it spans 800 to 1056 across and 724 to 980 upwards.
        EXPECT_NEAR(glm::distance(piece->ScreenRect().Min(), {800, 724}), 0, 0.01) << piece->Name();
        EXPECT_NEAR(glm::distance(piece->ScreenRect().Max(), {1056, 980}), 0, 0.01) << piece->Name();
    }
    // Two picture pixels make one screen pixel here, so the shoulder lies at 800 + 360 / 2 = 980
    // and 980 - 282 / 2 = 839.
    EXPECT_NEAR(glm::distance(puppet.Arm().ToScreen({}), Puppet::FromShoulder(0, 0)), 0, 0.01);
}

TEST(DealerRigTest, MissingPiecesAreLeftOutAndAMissingHeadIsTheNeutralOne) {
    Puppet puppet({"antebraco", "mao_carta", "cabeca_triste"});
    EXPECT_FALSE(puppet.Forearm().IsVisible());
    // At 0.4 of the deal the hand would hold the missing card picture, so it is hidden; at 0.7 it
    // has a picture again.
    puppet.rig.FreezeDeal(0.4f, Puppet::Ahead(300));
    EXPECT_FALSE(puppet.Hand().IsVisible());
    puppet.rig.FreezeDeal(0.7f, Puppet::Ahead(300));
    EXPECT_TRUE(Shows(puppet.Hand(), "mao_flick"));

    // Smile comes first to show that the missing sad head falls back to the neutral one and not to
    // the head shown last.
    puppet.rig.FreezeExpr(Expr::Smile);
    puppet.rig.FreezeExpr(Expr::Sad);
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_neutra"));
}

TEST(DealerRigTest, TheShoulderAimsWithinItsLimits) {
    Puppet puppet;
    // Aims are degrees away from the `Ahead` line, which points about 57.3 below the horizontal.
    // Straight down is 90 - 57.3 = 32.7. Straight right would be -57.3 but stops at -45, and the
    // target behind the shoulder stops at 55.
    const std::pair<Vec2, float> aims[] = {{Puppet::Ahead(400), 0},
                                           {Puppet::FromShoulder(400, 0), -45},
                                           {Puppet::FromShoulder(0, 400), 32.7f},
                                           {Puppet::FromShoulder(-400, -100), 55}};
    for (const auto& [target, aim] : aims) {
        puppet.rig.FreezeDeal(0.7f, target);
        // Only the shoulder aims. Elbow and wrist keep the angles of the pose.
        EXPECT_THAT(puppet.Joints(), Angles(18 - aim, 76, -37));
    }
}

TEST(DealerRigTest, AFartherDealTakesLongerAndStartsEarlier) {
    Puppet puppet;
    // The result is when the gesture starts: the delay less 0.7 of its length, as the card leaves
    // at 0.7. Distance scales the length, here 0.3 × 0.92 = 0.276, which gives 0.5 - 0.1932 =
    // 0.3068.
    EXPECT_NEAR(puppet.rig.DealToWorld(Puppet::Ahead(150), 0.5f, 0.3f), 0.3068, 1e-4);
    EXPECT_NEAR(puppet.rig.DealToWorld(Puppet::Ahead(1200), 0.5f, 0.3f), 0.5 - 0.7 * 0.336, 1e-4);
    // A length of 0 stands for 0.35 s, scaled by 1.02 at this distance.
    EXPECT_NEAR(puppet.rig.DealToWorld(Puppet::Ahead(650), 0.5f, 0), 0.5 - 0.7 * 0.35 * 1.02, 1e-4);
}

TEST(DealerRigTest, TheCardLeavesTheHandWhenAndWhereItWasPromised) {
    Puppet puppet;
    const Vec2 target = Puppet::FromShoulder(-100, 500);
    const Vec2 promised = puppet.rig.ReleaseWorld(target);
    // Asking for the release point must leave the pose and the hand as they were.
    EXPECT_THAT(puppet.Joints(), Angles(0, 0, 0));
    EXPECT_TRUE(Shows(puppet.Hand(), "mao_aberta"));

    int released = 0;
    // Just under 0.5, so that rounding in the clock cannot push the release past the fiftieth
    // frame.
    puppet.rig.DealToWorld(target, 0.499f, 0.3f, [&] { ++released; });
    puppet.Run(0.49);
    EXPECT_EQ(released, 0);
    EXPECT_TRUE(Shows(puppet.Hand(), "mao_carta"));
    puppet.Run(kFrame);
    EXPECT_EQ(released, 1);
    // The card's place is given in the hand's own coordinates, so this checks all three joints at
    // the moment of release.
    EXPECT_NEAR(glm::distance(puppet.Hand().ToScreen({-40, -1.2f}), promised), 0, 0.5);

    puppet.Run(0.2);
    // The callback does not run a second time while the arm goes back to rest.
    EXPECT_EQ(released, 1);
    EXPECT_THAT(puppet.Joints(), Angles(0, 0, 0));
}

TEST(DealerRigTest, AReachIsStretchedOutAtItsDelay) {
    Puppet puppet;
    puppet.rig.ReachTo(Puppet::FromShoulder(0, 400), 0.5f);
    puppet.Run(0.35);
    // The delay names the moment of full stretch and not the start, so the arm is still at rest at
    // 0.35 s.
    EXPECT_THAT(puppet.Joints(), Angles(0, 0, 0));
    puppet.Run(0.15);
    EXPECT_THAT(puppet.Joints(), Angles(25 - 32.7f, 97, -15));
}

TEST(DealerRigTest, AGestureThatTakesOverSetsOutFromThePoseShown) {
    Puppet puppet;
    puppet.rig.ReachTo(Puppet::Ahead(400), 0.14f);
    // The first reach is complete at 0.14 s, and this one sets out at about 0.15 s.
    puppet.rig.ReachTo(Puppet::FromShoulder(0, 400), 0.289f);
    puppet.Run(0.15);
    EXPECT_THAT(puppet.Joints(), Angles(25, 97, -15));
    puppet.Run(0.07);
    // At 0.22 s the second reach is halfway, so half of the aim has been turned: 25 - 16.35 =
    // 8.65. Setting out from rest would give a smaller angle.
    EXPECT_NEAR(puppet.Arm().Rotation(), 25 - 32.7f / 2, 0.5);
}

TEST(DealerRigTest, InstantSkipsGesturesAndDelays) {
    Puppet puppet;
    puppet.rig.Instant = true;
    bool released = false;
    // The callback runs inside the call, and the start is reported as 0 whatever the delay.
    EXPECT_EQ(puppet.rig.DealToWorld(Puppet::Ahead(400), 0.2f, 0.3f, [&] { released = true; }), 0);
    EXPECT_TRUE(released);
    puppet.rig.ReachTo(Puppet::Ahead(400), 0.1f);
    // A hold of 0 lasts until the next expression. The delay of 5 s is skipped, so the sad head is
    // there after 0.1 s.
    puppet.rig.Emote(Expr::Sad, 0, 5);
    puppet.Run(0.1);
    EXPECT_THAT(puppet.Joints(), Angles(0, 0, 0));
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_triste"));
}

TEST(DealerRigTest, FinishingReleasesTheNewest48AndKeepsTheExpression) {
    Puppet puppet;
    std::vector<int> released;
    // The queue holds 48 deals, so the 49th pushes out number 0, whose callback never runs. `i` is
    // captured by value because the callbacks run after the loop has moved on.
    for (int i = 0; i < 49; ++i) puppet.rig.DealToWorld({}, 1, 0.3f, [&, i] { released.push_back(i); });
    puppet.rig.Emote(Expr::Surprise, 0);
    puppet.rig.FinishAll();
    // Running past the delay of 1 s shows that no deal is released twice.
    puppet.Run(1.5);
    ASSERT_EQ(released.size(), 48u);
    EXPECT_EQ(released.front(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(released));
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_surpresa"));
}

TEST(DealerRigTest, CallbacksMayFailOrChangeTheQueue) {
    Puppet puppet;
    Testing::ExpectWarning("carta perdida");
    int dealt = 0;
    // The callback empties the queue and adds to it while the rig is working through it.
    const std::function<void()> dealAgain = [&] {
        ++dealt;
        puppet.rig.Rest();
        // The delay of -1 is already over, yet the new deal has to wait for the next frame;
        // otherwise this would go round without end.
        puppet.rig.DealToWorld({}, -1, 0.3f, dealAgain);
    };
    puppet.rig.DealToWorld({}, 0, 0.3f, [] { throw Error("carta perdida"); });
    puppet.rig.DealToWorld({}, 0, 0.3f, dealAgain);
    puppet.Run(3 * kFrame);
    // One deal for each of the three frames, and the error thrown by the first callback did not
    // stop the one after it.
    EXPECT_EQ(dealt, 3);
}

TEST(DealerRigTest, AFrozenPuppetIsStillUntilTheNextGesture) {
    Puppet puppet;
    puppet.rig.FreezeDeal(0.3f, {});
    puppet.Run(1);
    EXPECT_THAT(puppet.Joints(), Angles(55, 139, -12));
    // A scale of exactly 1 means that the breathing stands still too.
    EXPECT_EQ(puppet.Body().Scale().y, 1);

    // The deal itself is 5 s away, but asking for it ends the freeze at once: the arm goes to rest
    // and the body breathes again.
    puppet.rig.DealToWorld({}, 5, 0.3f);
    puppet.Run(0.1);
    EXPECT_THAT(puppet.Joints(), Angles(0, 0, 0));
    EXPECT_NEAR(puppet.Body().Scale().y, 1 + 0.008 * std::sin(1.848 * DealerRig::Now()), 1e-6);
}

TEST(DealerRigTest, AnExpressionWaitsHoldsAndEnds) {
    Puppet puppet;
    // Held for 2.8 s after a delay of 1 s, so it ends at 3.8 s. The checks fall at 0.95, 3.75 and
    // 3.85 s, close to both edges.
    puppet.rig.Emote(Expr::Sad, 2.8f, 1);
    puppet.Run(0.95);
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_neutra"));
    puppet.Run(2.8);
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_triste"));
    EXPECT_NEAR(puppet.Head().Rotation(), -2, 0.01);
    puppet.Run(0.1);
    EXPECT_TRUE(Shows(puppet.Head(), "cabeca_neutra"));
}

TEST(DealerRigTest, EachExpressionBlinksInItsOwnWay) {
    struct Case {
        Expr expression;
        bool withLids;
        size_t heads;
    };
    Puppet puppet;
    // Neutral blinks by showing the lids, a smile by changing to a second head, and surprise not
    // at all.
    for (const Case& each : {Case{Expr::Neutral, true, 1}, {Expr::Smile, false, 2}, {Expr::Surprise, false, 1}}) {
        puppet.rig.Emote(each.expression, 0);
        int lidFrames = 0;
        std::set<TexturePtr> heads;
        for (int frame = 0; frame < 520; ++frame) {  // one or two blinks
            // The frame runs before the head is noted, so the head of the previous case does not
            // get into the set.
            puppet.Run(kFrame);
            lidFrames += puppet.Lids().IsActive();
            heads.insert(puppet.Head().GetSprite().texture);
        }
        // The bounds allow for 12 or 13 frames of lids in each blink: at least 12 for one and at
        // most 26 for two.
        EXPECT_GE(lidFrames, each.withLids ? 12 : 0);
        EXPECT_LE(lidFrames, each.withLids ? 26 : 0);
        EXPECT_EQ(heads.size(), each.heads);
    }
}

}  // namespace
}  // namespace Devaze::Game
