#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

/// The row above the lobby's tiles: a pill for each game, the special offer, and SOCIAL.
class GameTabs {
public:
    GameTabs(LobbyRoot& app, Node& page);

    /// Shows the row at the lobby's top, with the chosen game lit and the head counts.
    void Update(const LobbyState& lobby) const;
    void SetSocialDot(bool shown) const { _socialDot->SetActive(shown); }

private:
    struct Pill {
        Ref<Button> button;
        Ref<Image> icon;
        Ref<Label> label;
        Ref<Label> playing;
        Ref<Image> mark;
    };

    void BuildPill(LobbyRoot& app, LobbyGame game);
    void BuildSocialButton(LobbyRoot& app);
    void StyleGameTab(int game, bool active) const;

    Ref<Node> _row;
    std::array<Pill, 4> _gamePills;
    Ref<Image> _socialDot;
};

}  // namespace Devaze::Game
