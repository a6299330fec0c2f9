#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The players that this one has blocked, masked wherever they appear. The server keeps the list; this is a copy
/// in memory.
namespace Devaze::Game::Blocklist {

inline constexpr std::string_view BlockedName = "Jogador bloqueado";

bool IsBlocked(std::string_view userId);
/// Replaces the whole list.
void Set(const std::vector<std::string>& ids);
void Clear();

/// The name to show for a player: `BlockedName`, or the raw one made safe.
std::string Name(std::string_view userId, std::string_view raw);
/// The seed of the face to show. All blocked players share one.
int AvatarSeed(int avatar, std::string_view userId);

}  // namespace Devaze::Game::Blocklist
