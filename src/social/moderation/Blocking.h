#pragma once

#include "net/records/SocialRecords.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// A button that waits for its confirming tap.
inline constexpr Color kArmedRed{0.85f, 0.25f, 0.25f};
inline constexpr std::string_view kBlockFailed = "Não foi possível agora.";

/// Makes `Blocklist` what the reply says, accepted or refused. A reply that carries no list leaves it alone.
void MirrorBlocklist(const BlockedListDto& reply);
void MirrorBlocklist(const BlockResultDto& reply);

}  // namespace Devaze::Game
