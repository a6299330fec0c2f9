#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/ui/UiDriver.h"

namespace Devaze::Testing {

struct SceneSetup {
    int width = 1920;
    int height = 1080;
    /// What notches and system bars take from each side.
    Insets covered;
    /// These become the driver's hooks before the route starts.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
};

/// A named route to a state worth looking at. Defining one registers it:
///
///     const Scene ownTurn("table/own-turn", [](AppDriver& app) { ... });
///
/// The route's parameter says which driver it gets: `UiDriver`, or any subclass with a default constructor.
class Scene {
public:
    template <class Route>
    Scene(std::string name, Route route) : _name(std::move(name)) {
        Bind(std::function(std::move(route)));
        Register();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }

    /// Starts as a fresh process would, follows the route and hands over the live driver. The driver of an earlier
    /// run must be gone. Throws when the route fails.
    std::unique_ptr<UiDriver> Run(const SceneSetup& setup = {}) const;

    /// The scenes whose names start with the prefix, by name.
    static std::vector<const Scene*> All(std::string_view prefix = {});
    /// The scene of that name, or null.
    static const Scene* Find(std::string_view name);

private:
    template <std::derived_from<UiDriver> Driver>
    void Bind(std::function<void(Driver&)> route) {
        _makeDriver = []() -> std::unique_ptr<UiDriver> { return std::make_unique<Driver>(); };
        _route = [route](UiDriver& driver) { route(static_cast<Driver&>(driver)); };
    }
    void Register() const;

    std::string _name;
    std::unique_ptr<UiDriver> (*_makeDriver)() = nullptr;
    std::function<void(UiDriver&)> _route;
};

}  // namespace Devaze::Testing
