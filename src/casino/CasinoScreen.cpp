/*
 * Holds what the casino games share: leaving stops the running animations first and then hides the
 * page, after which IsShown is false.
 */
#include "casino/CasinoScreen.h"

#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {

CasinoScreen::CasinoScreen(UiKit& app, Page page, std::function<void()> onExit)
    : App(app), Root(page.root), Stage(page.stage), OnExit(std::move(onExit)) {}

void CasinoScreen::Exit() {
    Animations.StopAll();
    Root->Hide();
}

void CasinoScreen::BuildExitButton(std::function<void()> onClick) {
    Place(CasinoUi::ActionButton(App, Stage, "Sair", 32), {24, 20, 170, 72}).OnClick(std::move(onClick));
}

}  // namespace Devaze::Game
