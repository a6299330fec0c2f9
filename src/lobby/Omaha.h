#pragma once

#include "root/RootContext.h"

/// What the Omaha panel and the Omaha hall share.
namespace Devaze::Game::Omaha {

/// The most stakes that either shows.
inline constexpr int MaxRows = 3;
inline constexpr double kPollSeconds = 15;

/// The stakes to show, each with a name. A failure is logged and gives none.
Task<std::optional<std::vector<OmahaTierDto>>> FetchTiers(const ServerCall* call);
Task<> Enter(RootContext& app, std::string tierId);

}  // namespace Devaze::Game::Omaha
