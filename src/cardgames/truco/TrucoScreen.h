#pragma once

#include "casino/CasinoScreen.h"

namespace Devaze::Net {
class PokerClient;
}

namespace Devaze::Game {

// Empty slot.
class TrucoScreen : public CasinoScreen {
public:
    TrucoScreen(UiKit& app, Page page, std::function<void()> onExit) : CasinoScreen(app, page, std::move(onExit)) {}
    void EnterDirect(std::shared_ptr<PokerClient>, const std::string&, int, int, bool) { OnExit(); }
};

}  // namespace Devaze::Game
