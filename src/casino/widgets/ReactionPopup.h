#pragma once

#include <functional>

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The panel of emotes under the "Reações" button. It starts hidden.
struct ReactionPopup {
    enum class Style { Plain, Titled };

    ReactionPopup() = default;
    ReactionPopup(UiKit& app, Node& stage, Style style, const std::function<void(const std::string& id)>& onPick);

    Ref<Image> Panel;
    std::vector<Ref<Button>> Buttons;
};

}  // namespace Devaze::Game
