#pragma once

#include "casino/CasinoScreen.h"

namespace Devaze::Net {
class PokerClient;
}

namespace Devaze::Game {

// Empty slot.
class VideoPokerScreen : public CasinoScreen {
public:
    VideoPokerScreen(UiKit& app, Page page, std::function<void()> onExit)
        : CasinoScreen(app, page, std::move(onExit)) {}
    void Enter(std::shared_ptr<PokerClient>) { OnExit(); }
};

}  // namespace Devaze::Game
