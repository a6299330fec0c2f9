#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

/// The three cards at the foot of the home page that lead to free chips.
class Shortcuts {
public:
    Shortcuts(LobbyRoot& app, Node& page);

    /// `rewards` is null until they have come.
    void UpdateShortcuts(const LobbyState& lobby, const RewardsDto* rewards) const;

private:
    struct Shortcut {
        Ref<Label> sub;
        Ref<Image> dot;

        void Show(std::string_view text, bool available = false) const;
    };

    static Shortcut BuildShortcut(const UiKit& app, Node& page, float x, std::string_view title, Sprite icon,
                                  std::function<void()> action);

    Shortcut _bonus;
    Shortcut _wheel;
    Shortcut _rescue;
};

}  // namespace Devaze::Game
