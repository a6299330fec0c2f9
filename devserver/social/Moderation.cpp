/*
 * Answers the requests by which a player reports, blocks, unblocks or lists others, on top of two
 * lists per account. A report is checked, stamped with the server's day and then stored; a block
 * is stored and announced through `Blocked`. Other features ask `EitherBlocks`, which looks in
 * both players' lists.
 */
#include "devserver/social/Moderation.h"

#include <algorithm>

#include "devserver/core/Calendar.h"

namespace Devaze::DevServer {
namespace {

constexpr std::string_view kReasons[] = {"name", "behavior", "cheating", "chat", "other"};
constexpr int kMaxContext = 5;

}  // namespace

Moderation::Moderation(Server& server) : Feature(server) {
    Serve("report_player", &Moderation::Report);
    Serve("block_player", &Moderation::Block);
    Serve("unblock_player", &Moderation::Unblock);
    Serve("list_blocked", &Moderation::List);
    // `List` looks up each blocked id with `Get` and has no branch for a missing account, so a
    // deleted account's id has to leave every list.
    Hear(Host.Accounts.Deleting, [this](Account& gone) {
        for (auto& [userId, blocked] : _blocked.All()) std::erase(blocked, gone.id);
    });
}

bool Moderation::EitherBlocks(const Account& one, const Account& other) {
    return Blocks(one, other) || Blocks(other, one);
}

bool Moderation::Blocks(const Account& player, const Account& other) {
    return std::ranges::count(_blocked[player], other.id) > 0;
}

PlayerReportResultDto Moderation::Report(Account& caller, PlayerReport report) {
    if (report.userId == caller.id || !Host.Accounts.Find(report.userId)) return {.error = kUnknownPlayer};
    // A sixth message of context refuses the whole report; nothing is cut off.
    if (std::ranges::count(kReasons, report.reason) == 0 || Count(report.context) > kMaxContext) {
        return {.error = "Denúncia inválida."};
    }
    // Overwrites whatever day came with the request, and must come before the comparison below.
    report.day = Calendar::Day(Host.NowMs());
    // A second report on the same player that day counts as a repeat even if its reason differs:
    // it's answered with success but not stored.
    const bool duplicate = std::ranges::any_of(_reports[caller], [&](const PlayerReport& earlier) {
        return earlier.userId == report.userId && earlier.day == report.day;
    });
    if (!duplicate) _reports[caller].push_back(std::move(report));
    return {.ok = true, .duplicate = duplicate};
}

BlockResultDto Moderation::Block(Account& caller, const UserRequest& request) {
    Account* other = Host.Accounts.Find(request.userId);
    if (!other || other == &caller) return {.error = kUnknownPlayer, .blocked = _blocked[caller]};
    if (!Blocks(caller, *other)) _blocked[caller].push_back(other->id);
    // Raised even when the block already stood, so listeners must cope with repeats.
    Blocked.Raise(caller, *other);
    return {.ok = true, .blocked = _blocked[caller]};
}

BlockResultDto Moderation::Unblock(Account& caller, const UserRequest& request) {
    // An id that isn't in the list changes nothing, and the answer is still a success.
    std::erase(_blocked[caller], request.userId);
    return {.ok = true, .blocked = _blocked[caller]};
}

BlockedListDto Moderation::List(Account& caller) {
    std::vector<BlockedPlayerDto> players;
    for (const std::string& userId : _blocked[caller]) {
        const Account& player = Host.Accounts.Get(userId);
        players.push_back({player.id, player.name, player.avatar});
    }
    return {.ok = true, .players = players};
}

}  // namespace Devaze::DevServer
