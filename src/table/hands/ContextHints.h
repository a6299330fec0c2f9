#pragma once

#include <span>
#include <string>

namespace Devaze::Game::ContextHints {

/// One line of advice for two hole cards and the board: a remark before the flop, then the draw held and its outs.
/// Empty when there is nothing to say.
std::string Describe(std::span<const std::string> hole, std::span<const std::string> board);

}  // namespace Devaze::Game::ContextHints
