#pragma once

#include <string>

namespace Devaze::Game::SupportInfo {

/// The text resource "SupportEmail" when it holds something like an address, else the build's own.
std::string SupportEmail();

}  // namespace Devaze::Game::SupportInfo
