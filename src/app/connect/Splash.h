#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// The app's name, and a line on how connecting goes. It shows from the start.
class Splash : public RootPanel {
public:
    explicit Splash(AppRoot& app);

    void Show(std::string_view status) const;

private:
    void BuildIcon(const TexturePtr& art) const;

    Ref<Label> _splashText;
};

}  // namespace Devaze::Game
