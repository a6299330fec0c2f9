#pragma once

#include <string>

namespace Devaze::Game::Telemetry {

/// The prefix and twelve random letters and digits.
std::string NewId(char prefix);

/// The JSON object that goes with every batch: the visitor, that play session, and the device. The visitor's id is
/// made and stored the first time.
std::string BuildContext(const std::string& session);

}  // namespace Devaze::Game::Telemetry
