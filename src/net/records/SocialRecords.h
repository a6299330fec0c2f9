/*
 * Holds plain values for clubs, friends, private tables, reports and blocks. Results start with
 * `ok` false, and texts and numbers start empty or zero, so a default result reads as a failure
 * with nothing in it. The types of the friend list also compare by value, from FriendsDto down to
 * FriendWhereDto, so one comparison tells whether two copies of the list differ.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct ClubMemberDto {
    std::string userId;
    std::string name;
    int avatar = 0;
    int score = 0;
    bool owner = false;
    bool isMe = false;
};

struct ClubMineDto {
    std::string id;
    std::string name;
    int points = 0;
    int rank = 0;
    int max = 0;
    std::vector<ClubMemberDto> members;
};

struct ClubSummaryDto {
    std::string id;
    std::string name;
    // A head count, where ClubMineDto has the list itself under the same name.
    int members = 0;
    int points = 0;
    int rank = 0;
};

struct ClubsDto {
    ClubMineDto mine;
    std::vector<ClubSummaryDto> top;
    int createCost = 0;
    int maxMembers = 0;
    int prize = 0;  ///< for each member of the champion club who has `minPoints`
    int minPoints = 0;

    // A default `mine` has an empty id, so having no club needs no optional.
    bool HasClub() const { return !mine.id.empty(); }
};

struct ClubResultDto {
    bool ok = false;
    std::string error;
    ClubsDto clubs;
};

struct FriendWhereDto {
    std::string kind;  ///< "private", "tour", any other text for a table, or empty for none
    std::string name;
    bool joinable = false;
    bool watchable = false;

    // FriendDto's defaulted comparison relies on this one and would be deleted without it.
    bool operator==(const FriendWhereDto&) const = default;
};

struct FriendDto {
    std::string userId;
    std::string name;
    int avatar = 0;
    std::string frame;
    std::string title;
    bool online = false;
    // Absent and present with an empty `kind` are different values and compare unequal.
    std::optional<FriendWhereDto> where;

    bool operator==(const FriendDto&) const = default;
};

struct PendingFriendDto {
    std::string userId;
    std::string name;
    int avatar = 0;
    std::string frame;
    std::string title;
    int64_t t = 0;  ///< when the request was made

    bool operator==(const PendingFriendDto&) const = default;
};

struct FriendLimitsDto {
    int friends = 0;
    int incoming = 0;
    int outgoing = 0;

    bool operator==(const FriendLimitsDto&) const = default;
};

struct FriendsDto {
    std::string code;  ///< the player's own friend code
    std::vector<FriendDto> friends;
    std::vector<PendingFriendDto> incoming;
    std::vector<PendingFriendDto> outgoing;
    FriendLimitsDto limits;

    // The lists compare element by element in order, so the same friends in another order count as
    // a difference.
    bool operator==(const FriendsDto&) const = default;
};

struct FriendChangeDto {
    bool ok = false;
    std::string error;
    bool becameFriends = false;
    FriendsDto friends;
};

struct FriendJoinDto {
    bool ok = false;
    std::string error;
    std::string matchId;
    std::string kind;
    std::string tier;
    std::string name;
    std::string code;  ///< of a private table
};

struct FriendWatchDto {
    bool ok = false;
    std::string error;
    std::string matchId;
    std::string kind;
    std::string name;
    std::string code;  ///< of a private table
};

struct PrivateTableDto {
    bool ok = false;
    std::string error;
    std::string code;
    std::string matchId;
    std::string tier;
    std::string name;
    bool bots = false;
    int buyIn = 0;
};

struct PlayerReportResultDto {
    bool ok = false;
    std::string error;
    bool duplicate = false;  ///< already reported today
};

struct BlockResultDto {
    bool ok = false;
    std::string error;
    // Present but empty means nobody is blocked, which is not the same as absent.
    std::optional<std::vector<std::string>> blocked;  ///< every blocked user id, when the reply tells
};

struct BlockedPlayerDto {
    std::string userId;
    std::string name;
    int avatar = 0;
};

struct BlockedListDto {
    bool ok = false;
    // `ok` is a separate member, so test the optional itself before reading it.
    std::optional<std::vector<BlockedPlayerDto>> players;  ///< absent says nothing about the list
};

}  // namespace Devaze::Net
