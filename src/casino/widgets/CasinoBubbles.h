#pragma once

#include "casino/widgets/TimedText.h"

namespace Devaze::Game {

/// What a player says at their seat: a reaction or a chat message, one at a time, in front of its siblings.
class CasinoBubbles {
public:
    CasinoBubbles() = default;
    /// The points are the two bubbles' top-left corners.
    CasinoBubbles(UiKit& app, Node& parent, Vec2 reactionAt, Vec2 chatAt);

    /// An emote or a partner signal.
    void ShowReaction(std::string_view id);
    void ShowChat(std::string_view text);
    void Hide();

private:
    TimedText _reaction;
    TimedText _chat;
};

}  // namespace Devaze::Game
