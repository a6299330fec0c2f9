#include "stress/Stress.h"

#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/gfx/DrawList.h"
#include "platform/host/Frame.h"
#include "support/ExpectedLog.h"
#include "support/ui/Sight.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

constexpr int kSampleStride = 6;
constexpr int kFramesPerDraw = 5;
constexpr int kMostStepsHome = 120;
/// Longer than any time-out, and than the client tries to reconnect.
constexpr double kSettleSeconds = 70;

/// Contact sheets have no app. The others are meant to have no way home; the locked build's server does not exist.
constexpr std::array kLeftOut{"art/", "platform/", "app/update-forced", "app/connect-panel-locked"};

std::vector<Control*> ControlsInSight() {
    const Sight sight;
    std::vector<Control*> controls;
    for (Node* node : sight.Nodes()) {
        auto* control = dynamic_cast<Control*>(node);
        if (!control || !control->IsEnabled()) continue;
        if (Enclosing<Control>(Input::NodeAt(control->ScreenRect().Center())) == control) controls.push_back(control);
    }
    return controls;
}

bool LeadsOut(Control& control) {
    const Label* caption = control.Find<Label>();
    const auto says = [&](const char* word) { return Text::ContainsIgnoreCase(caption->Text(), word); };
    return caption && std::ranges::any_of(std::array{"sair", "voltar", "fechar", "convidado", "pular"}, says);
}

bool IsHome(const AppDriver& app) {
    return app.App().MenuVisible() && !app.App().AnyOverlayOpen() && !app.App().IsBusy() && app.Sees("ROLETA DA SORTE");
}

/// The player said they are under age, after which the gate only offers to quit.
bool IsTurnedAway(const AppDriver& app) {
    return app.Sees("ANTES DE COMEÇAR") && !app.Sees("CONTINUAR");
}

void Abuse(const Scene& scene, int seed, const std::function<void(AppDriver&, Dice&)>& abuse) {
    SCOPED_TRACE(scene.Name() + ", seed " + std::to_string(seed));
    const LogWatch sceneLog([](const std::string&) {});  // the scenes' own run judges what they log
    DrawList list;
    const auto driver = scene.Run({.afterFrame = [&] {
        if (Clock::FrameCount() % kFramesPerDraw == 0) Frame::Draw(list);
    }});
    auto* app = dynamic_cast<AppDriver*>(driver.get());
    if (!app) return;

    const Log::Sink before = Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
    });
    const ScopeExit restoreLog([&] { Log::SetSink(before); });
    Dice dice(std::hash<std::string>()(scene.Name()) + seed);
    abuse(*app, dice);
}

}  // namespace

void AbuseScenes(const std::function<void(AppDriver&, Dice&)>& abuse) {
    const char* longRun = std::getenv("PINDOREL_STRESS");
    const char* prefix = std::getenv("PINDOREL_STRESS_SCENE");
    const auto seeds = Text::Split(longRun ? longRun : "1", '-');

    auto scenes = Scene::All(prefix ? prefix : "");
    std::erase_if(scenes, [](const Scene* scene) {
        return std::ranges::any_of(kLeftOut, [&](const char* start) { return scene->Name().starts_with(start); });
    });
    for (int seed = std::stoi(seeds.front()); seed <= std::stoi(seeds.back()); ++seed) {
        for (int i = 0; i < Count(scenes); i += longRun ? 1 : kSampleStride) Abuse(*scenes[i], seed, abuse);
    }
}

void ExpectTheWayHome(AppDriver& app, Dice& dice) {
    app.Server.Controls.BeforeCall = nullptr;
    app.Server.Controls.Tamper = nullptr;
    app.Server.Controls.RestoreAll();
    app.Network.SetCondition(MemoryWire::Condition::Healthy);
    app.SetScreen(1920, 1080);
    app.Wait(kSettleSeconds);
    EXPECT_FALSE(app.App().IsBusy());

    for (int step = 0; step < kMostStepsHome && !IsHome(app); ++step) {
        if (IsTurnedAway(app)) return;
        app.Back();
        if (IsHome(app)) break;
        // A way out, but now and then any control: some screens want another answer first.
        auto ways = ControlsInSight();
        std::erase_if(ways, [](Control* control) { return !LeadsOut(*control); });
        if (ways.empty() || dice.Chance(0.25)) {
            TapAnyControl(app, dice);
        } else {
            app.Tap(dice.Pick(ways)->ScreenRect().Center());
        }
        app.Wait(0.6);
    }
    EXPECT_TRUE(IsHome(app)) << "Stuck at: " << Text::Join(app.VisibleTexts(), " | ");
}

void TapAnyControl(AppDriver& app, Dice& dice) {
    const auto controls = ControlsInSight();
    if (!controls.empty()) app.Tap(dice.Pick(controls)->ScreenRect().Center());
}

}  // namespace Devaze::Testing
