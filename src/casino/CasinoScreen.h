#pragma once

#include <functional>

#include "platform/core/Routine.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A game that fills the screen, on a page of its own. It is built once, ticks while its page shows, and lives as long
/// as the page.
class CasinoScreen : public Behaviour {
public:
    bool IsShown() const { return Root->IsActive(); }
    /// Stops the screen's routines and hides it, without going anywhere. Harmless when it is not shown.
    virtual void Exit();

protected:
    /// `onExit` takes the player back to the menu, and calls `Exit` on the way.
    CasinoScreen(UiKit& app, Page page, std::function<void()> onExit);

    /// "Sair", in the top-left corner.
    void BuildExitButton(std::function<void()> onClick);

    UiKit& App;
    Ref<Image> Root;
    Ref<Node> Stage;
    std::function<void()> OnExit;
    Routines Animations;
};

}  // namespace Devaze::Game
