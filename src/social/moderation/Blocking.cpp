/*
 * Copies the blocked ids of a server reply into Blocklist; an empty list is passed on as well,
 * unlike an absent one.
 */
#include "social/moderation/Blocking.h"

#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {

void MirrorBlocklist(const BlockedListDto& reply) {
    if (!reply.players) return;
    std::vector<std::string> ids;
    for (const BlockedPlayerDto& player : *reply.players) ids.push_back(player.userId);
    Blocklist::Set(ids);
}

void MirrorBlocklist(const BlockResultDto& reply) {
    if (reply.blocked) Blocklist::Set(*reply.blocked);
}

}  // namespace Devaze::Game
