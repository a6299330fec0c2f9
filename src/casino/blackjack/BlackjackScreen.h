#pragma once

#include "casino/CasinoScreen.h"

namespace Devaze::Net {
class PokerClient;
}

namespace Devaze::Game {

// Empty slot.
class BlackjackScreen : public CasinoScreen {
public:
    BlackjackScreen(UiKit& app, Page page, std::function<void()> onExit) : CasinoScreen(app, page, std::move(onExit)) {}
    void Enter(std::shared_ptr<PokerClient>, const std::string&, const std::string&) { OnExit(); }
};

}  // namespace Devaze::Game
