#pragma once

#include <cstdint>
#include <string>

/// What Truco and Coringa say about the entry and the prize. A stake of 0 or less is a friendly match.
namespace Devaze::Game::StakeTexts {

/// Under the screen's title.
std::string Subtitle(int stake, int64_t prize);
/// On the finish card. `decided` is false when nobody won.
std::string Result(int stake, int prize, bool decided, bool won);
/// Why a join was refused; empty at a friendly table, which nobody leaves for that.
std::string TooFewChips(int stake);

}  // namespace Devaze::Game::StakeTexts
