#pragma once

#include <span>

#include "ui/Prelude.h"

/// The table emotes and Truco's partner signals. Their ids are what reaction messages carry.
namespace Devaze::Game::Reactions {

struct Def {
    std::string id;
    std::string label;
    Color color;
};

struct Signal {
    std::string id;
    std::string label;    ///< shown at the seat
    std::string name;     ///< the gesture
    std::string meaning;  ///< what it tells the partner
};

/// In the order of their buttons.
std::span<const Def> All();
std::span<const Signal> Signals();

/// How to show an emote or a signal; a white dot for any other id.
Def Of(std::string_view id);
Signal SignalOf(std::string_view id);
bool IsSignal(std::string_view id);

}  // namespace Devaze::Game::Reactions
