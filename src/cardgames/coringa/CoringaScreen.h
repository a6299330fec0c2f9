#pragma once

#include "casino/CasinoScreen.h"

namespace Devaze::Net {
class PokerClient;
}

namespace Devaze::Game {

// Empty slot.
class CoringaScreen : public CasinoScreen {
public:
    CoringaScreen(UiKit& app, Page page, std::function<void()> onExit) : CasinoScreen(app, page, std::move(onExit)) {}
    void EnterDirect(std::shared_ptr<PokerClient>, int /*players*/, int /*stake*/) { OnExit(); }
};

}  // namespace Devaze::Game
