/*
 * Throws random input at the scenes that AbuseScenes offers and checks that they come through it.
 * A scene with an app also gets delayed, failed and broken replies, and must then find its way
 * home. A table alone is shown afresh from one state before and after the input, and the two
 * pictures must match. Act turns one roll into one action, and the draws come from the scene's
 * Dice, so adding or reordering a draw changes the rest of the run.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Screen.h"
#include "stress/Stress.h"
#include "ui/Settings.h"

namespace Devaze::Testing {
namespace {

constexpr int kActionsPerScene = 150;

Vec2 AnyPoint(Dice& dice) {
    // Braces evaluate from left to right, so x is drawn before y whichever compiler builds this.
    return {dice.Int(0, Screen::Width()), dice.Int(0, Screen::Height())};
}

void TypeAnything(UiDriver& ui, Dice& dice) {
    constexpr std::array kTexts{"ana@example.com", "ação <b>😀", "PAUSAR", "EXCLUIR", "123456", "\"\\\t", "ABC123"};
    Input::Feed::Type(dice.Pick(kTexts));
    ui.Step();
}

void ResizeAnyhow(UiDriver& ui, Dice& dice) {
    const auto inset = [&] { return static_cast<float>(dice.Int(0, 100)); };
    const int width = dice.Int(300, 3000);
    ui.SetScreen(width, dice.Int(300, 1600), {inset(), inset(), inset(), inset()});
}

/// `app` is null where no server runs, as at the table alone.
void Act(UiDriver& ui, AppDriver* app, Dice& dice) {
    // The thresholds are cumulative, so their order matters and an action's share is its threshold
    // less the one before. A roll of 71 fails the tests for 55, 65 and 70 and turns the wheel. A
    // roll of 89 drops the socket, or falls through to the wait at the end when there is no app.
    const int roll = dice.Int(0, 100);
    if (roll < 55) return TapAnyControl(ui, dice);
    if (roll < 65) return ui.Tap(AnyPoint(dice));
    if (roll < 70) {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is unspecified and would swap the two ends.
        const Vec2 from = AnyPoint(dice);
        return ui.Drag(from, AnyPoint(dice), 0.1);
    }
    if (roll < 72) return ui.Wheel(AnyPoint(dice), -3);
    if (roll < 75) return ui.Back();
    if (roll < 78) return ui.PressKey(static_cast<Key>(dice.Int(0, static_cast<int>(Key::Paste) + 1)));
    if (roll < 82) return TypeAnything(ui, dice);
    if (roll < 84) return ResizeAnyhow(ui, dice);
    if (roll < 86) return ui.PauseFor(dice.Chance(0.8) ? dice.Int(1, 30) : dice.Int(30, 4000));
    if (roll < 87) return ui.SetFocus(dice.Chance(0.5));
    // The shift is in whole hours from the present clock, so shifts add up: a draw of -24 sets the
    // clock back one day.
    if (roll < 88) return ui.Time.SetUtcMs(Clock::UtcMs() + dice.Int(-400, 400) * 3'600'000LL);
    if (roll < 89) return ui.Step(dice.Int(1, 10));
    if (roll < 90 && app) return app->Server.Controls.DropSocket(app->App().UserId());
    ui.Wait(dice.Int(1, 20) / 10.0);
}

/// The player's preferences, which random taps change, put back as they were when it goes.
class KeptSettings {
public:
    KeptSettings() {
        for (const Settings::Flag& flag : kFlags) _flags.push_back(flag());
        for (const Settings::Step& step : kSteps) _steps.push_back(step());
    }
    ~KeptSettings() {
        for (size_t i = 0; i < kFlags.size(); ++i) kFlags[i].Set(_flags[i]);
        for (size_t i = 0; i < kSteps.size(); ++i) kSteps[i].Set(_steps[i]);
        Settings::SetSoundLevel(_sound);
    }

private:
    static constexpr std::array kFlags{Settings::Vibration,  Settings::Help,         Settings::FourColor,
                                       Settings::ColorBlind, Settings::ConfirmAllIn, Settings::ContextHints,
                                       Settings::Chat,       Settings::TutorialDone};
    static constexpr std::array kSteps{Settings::GameSpeed, Settings::TextSize};

    std::vector<bool> _flags;
    std::vector<int> _steps;
    // Read as the object is built, before the constructor's body. The two lists above match kFlags
    // and kSteps by index.
    int _sound = Settings::SoundLevel();
};

void MakeRepliesUnreliable(DevServer::TestControls& controls, Dice& dice) {
    // The three draws are independent, so one call can be both delayed and failed. The handler
    // stays after this function returns and refers to both arguments, until ExpectTheWayHome
    // removes it.
    controls.BeforeCall = [&](const DevServer::ReceivedCall& call) {
        if (dice.Chance(0.15)) controls.Delay(call.Name, dice.Int(1, 60) / 10.0, 1);
        if (dice.Chance(0.05)) controls.Fail(call.Name, 500, "falha simulada", 1);
        if (dice.Chance(0.01)) controls.Break(call.Name, 1);
    };
}

TEST(RandomInputTest, NothingCrashesOrSticksAndHomeCanBeReached) {
    int actions = 0;
    int tables = 0;
    AbuseScenes({
        .app =
            [&](AppDriver& app, Dice& dice) {
                MakeRepliesUnreliable(app.Server.Controls, dice);
                for (int i = 0; i < kActionsPerScene; ++i, ++actions) Act(app, &app, dice);
                ExpectTheWayHome(app, dice);
            },
        // The table alone has no way home. Entered again, it must draw its state as it did before the input. Only the
        // table itself is compared: its buttons keep what the player chose, and a chat without a server hides.
        .table =
            [&](TableRig& rig, Dice& dice) {
                const auto state = rig.Latest();
                if (!state) return;
                ++tables;
                ShowAfresh(rig, *state);
                const auto fresh = TablePicture();
                {
                    // The inner scope ends before the second drawing, so that both pictures are
                    // made under the same settings.
                    const KeptSettings settings;
                    for (int i = 0; i < kActionsPerScene; ++i, ++actions) Act(rig, nullptr, dice);
                }
                // The random input may have left the focus off.
                rig.SetFocus(true);
                ShowAfresh(rig, *state);
                ExpectSame(fresh, TablePicture(), "after random input");
            },
    });
    EXPECT_GT(actions, 0);
    // A run narrowed to some scenes may hold no table, so tables are demanded of a full run alone.
    if (AllAreas()) EXPECT_GT(tables, 0);
    std::printf("%d actions, %d of them at %d tables alone\n", actions, tables * kActionsPerScene, tables);
}

}  // namespace
}  // namespace Devaze::Testing
