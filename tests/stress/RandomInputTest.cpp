#include <gtest/gtest.h>

#include "platform/gfx/Screen.h"
#include "stress/Stress.h"

namespace Devaze::Testing {
namespace {

constexpr int kActionsPerScene = 150;

Vec2 AnyPoint(Dice& dice) {
    return {dice.Int(0, Screen::Width()), dice.Int(0, Screen::Height())};
}

void TypeAnything(AppDriver& app, Dice& dice) {
    constexpr std::array kTexts{"ana@example.com", "ação <b>😀", "PAUSAR", "EXCLUIR", "123456", "\"\\\t", "ABC123"};
    Input::Feed::Type(dice.Pick(kTexts));
    app.Step();
}

void ResizeAnyhow(AppDriver& app, Dice& dice) {
    const auto inset = [&] { return static_cast<float>(dice.Int(0, 100)); };
    const int width = dice.Int(300, 3000);
    app.SetScreen(width, dice.Int(300, 1600), {inset(), inset(), inset(), inset()});
}

void Act(AppDriver& app, Dice& dice) {
    const int roll = dice.Int(0, 100);
    if (roll < 55) return TapAnyControl(app, dice);
    if (roll < 65) return app.Tap(AnyPoint(dice));
    if (roll < 70) {
        const Vec2 from = AnyPoint(dice);
        return app.Drag(from, AnyPoint(dice), 0.1);
    }
    if (roll < 72) return app.Wheel(AnyPoint(dice), -3);
    if (roll < 75) return app.Back();
    if (roll < 78) return app.PressKey(static_cast<Key>(dice.Int(0, static_cast<int>(Key::Paste) + 1)));
    if (roll < 82) return TypeAnything(app, dice);
    if (roll < 84) return ResizeAnyhow(app, dice);
    if (roll < 86) return app.PauseFor(dice.Chance(0.8) ? dice.Int(1, 30) : dice.Int(30, 4000));
    if (roll < 87) return app.SetFocus(dice.Chance(0.5));
    if (roll < 88) return app.Time.SetUtcMs(Clock::UtcMs() + dice.Int(-400, 400) * 3'600'000LL);
    if (roll < 89) return app.Step(dice.Int(1, 10));
    if (roll < 90) return app.Server.Controls.DropSocket(app.App().UserId());
    app.Wait(dice.Int(1, 20) / 10.0);
}

void MakeRepliesUnreliable(DevServer::TestControls& controls, Dice& dice) {
    controls.BeforeCall = [&](const DevServer::ReceivedCall& call) {
        if (dice.Chance(0.15)) controls.Delay(call.Name, dice.Int(1, 60) / 10.0, 1);
        if (dice.Chance(0.05)) controls.Fail(call.Name, 500, "falha simulada", 1);
        if (dice.Chance(0.01)) controls.Break(call.Name, 1);
    };
}

TEST(RandomInputTest, NothingCrashesOrSticksAndHomeCanBeReached) {
    int actions = 0;
    AbuseScenes([&](AppDriver& app, Dice& dice) {
        MakeRepliesUnreliable(app.Server.Controls, dice);
        for (int i = 0; i < kActionsPerScene; ++i, ++actions) Act(app, dice);
        ExpectTheWayHome(app, dice);
    });
    EXPECT_GT(actions, 0);
    std::printf("%d actions\n", actions);
}

}  // namespace
}  // namespace Devaze::Testing
