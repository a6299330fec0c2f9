/*
 * Defines the scenes of the settings, accessibility and tutorial screens. Each route starts the
 * app, walks to its screen through the shared settings routes and ends with a short wait. The
 * tutorial scenes differ only in the step they stop at.
 */
#include <list>

#include <fmt/core.h>

#include "support/app/SettingsRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;

constexpr int kTutorialSteps = 8;

void ShowTutorial(AppDriver& app, int step) {
    app.StartAsGuest();
    app.Tap("COMO JOGAR");
    AdvanceTutorial(app, step);
}

const Scene guest("app/settings-guest", [](AppDriver& app) {
    app.StartAsGuest();
    OpenSettings(app);
    app.Wait(0.5);
});

const Scene linked("app/settings-linked", [](AppDriver& app) {
    app.StartLinked();
    OpenSettings(app);
    for (const char* row : {"Chat", "Vibração", "Velocidade", "Velocidade"}) TapSetting(app, row);
    app.Wait(0.5);
});

const Scene accessibility("app/accessibility", [](AppDriver& app) {
    app.StartAsGuest();
    OpenAccessibility(app);
    for (const char* row : {"Baralho de 4 cores", "Tamanho", "Tamanho"}) TapSetting(app, row);
    app.Wait(0.5);
});

// A Scene can't be copied or moved and the registry keeps its address, so the scenes live in list
// nodes, which stay put when the list is returned. The step is captured by value because the
// routes run long after the loop.
const std::list<Scene> tutorial = [] {
    std::list<Scene> scenes;
    for (int step = 1; step <= kTutorialSteps; ++step) {
        scenes.emplace_back(fmt::format("app/tutorial-{}", step), [step](AppDriver& app) {
            ShowTutorial(app, step);
            app.Wait(0.3);
        });
    }
    return scenes;
}();

// Its name extends that of step 7, so the prefix "app/tutorial-7" selects both scenes.
const Scene wrongAnswer("app/tutorial-7-wrong", [](AppDriver& app) {
    ShowTutorial(app, 7);
    app.Tap("Desistir");
    app.Wait(0.3);
});

}  // namespace
}  // namespace Devaze::Testing
