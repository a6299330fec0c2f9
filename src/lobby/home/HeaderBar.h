#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

inline constexpr int HeaderH = 124;

/// The player's avatar, name, level and chips, across the top of the menu.
class HeaderBar {
public:
    HeaderBar(RootContext& app, Node& stage);

    void ShowProfile(const ProfileDto& profile);
    void ShowChips(int chips);
    /// Back to how it looks before any data has come.
    void Clear();

private:
    RootContext& _app;
    Ref<Image> _avatarImage;
    Ref<Image> _avatarFrame;
    Ref<Label> _nameText;
    Ref<Label> _levelText;
    Ref<Image> _xpFill;
    Ref<Label> _chipsText;
};

}  // namespace Devaze::Game
