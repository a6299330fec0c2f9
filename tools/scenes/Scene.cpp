/*
 * Keeps scenes by name and plays one from a clean start. Scene objects enter one shared map as
 * they are constructed, and All and Find read it later. Run resets the process state, then builds
 * the driver, then follows the route.
 */
#include "tools/scenes/Scene.h"

#include <map>

#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/gfx/Screen.h"

namespace Devaze::Testing {
namespace {

// A function-local static is built on first use, so global scenes in other files can register
// whatever order those files initialise in.
std::map<std::string_view, const Scene*>& Registry() {
    static std::map<std::string_view, const Scene*> scenes;
    return scenes;
}

}  // namespace

// The key is a view into _name, so a registered Scene must outlive all lookups.
void Scene::Register() const {
    if (!Registry().emplace(_name, this).second) throw Error("Two scenes are named " + _name);
}

std::unique_ptr<UiDriver> Scene::Run(const SceneSetup& setup) const {
    // Resets precede _makeDriver, so the driver's constructor already meets them.
    Prefs() = {};
    ProcessState::ResetAll();
    Random::Seed(1);
    Screen::Set(setup.width, setup.height, setup.covered);

    std::unique_ptr<UiDriver> driver = _makeDriver();
    driver->BeforeFrame = setup.beforeFrame;
    driver->AfterFrame = setup.afterFrame;
    _route(*driver);
    driver->Step();
    return driver;
}

std::vector<const Scene*> Scene::All(std::string_view prefix) {
    std::vector<const Scene*> scenes;
    for (const auto& [name, scene] : Registry()) {
        if (name.starts_with(prefix)) scenes.push_back(scene);
    }
    return scenes;
}

const Scene* Scene::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace Devaze::Testing
