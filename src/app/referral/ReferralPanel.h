#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

// Empty slot.
class ReferralPanel : public RootPanel {
public:
    explicit ReferralPanel(AppRoot& app) : RootPanel(app, "ReferralPanel") {}
};

}  // namespace Devaze::Game
