#include "ui/catalog/Blocklist.h"

#include <set>

#include "platform/core/ProcessState.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"

namespace Devaze::Game::Blocklist {
namespace {

std::set<std::string, std::less<>> blockedIds;
const ProcessState forgetOnRestart(Clear);

}  // namespace

bool IsBlocked(std::string_view userId) {
    return !userId.empty() && blockedIds.contains(userId);
}

void Set(const std::vector<std::string>& ids) {
    blockedIds = {ids.begin(), ids.end()};
}

void Clear() {
    blockedIds.clear();
}

std::string Name(std::string_view userId, std::string_view raw) {
    return IsBlocked(userId) ? std::string(BlockedName) : SafeText::Name(raw);
}

int AvatarSeed(int avatar, std::string_view userId) {
    // Both arguments are replaced, because a chosen avatar number would otherwise still show the
    // blocked player's own face.
    return IsBlocked(userId) ? Avatars::Seed(0, "bloqueado") : Avatars::Seed(avatar, userId);
}

}  // namespace Devaze::Game::Blocklist
