#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

struct HallItem;

/// The big play button, and "ESCOLHER MESA", which picks the preset that it plays.
class PlayButtons {
public:
    PlayButtons(LobbyRoot& app, Node& page);

    void ApplyVisibility(const LobbyState& lobby, bool inHall) const;
    /// Names what a tap would enter: the hall's selection, else the chosen preset, else the recommended stake.
    void UpdatePlayButton(const LobbyState& lobby, const std::optional<HallItem>& selection) const;

private:
    void Offer(std::string_view label, bool can, std::string_view sub) const;

    Ref<Button> _playBtn;
    Ref<Label> _playSub;
    Ref<Button> _mesasBtn;
    Ref<Label> _mesasSub;
};

}  // namespace Devaze::Game
