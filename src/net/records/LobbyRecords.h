/*
 * Plain records for what the lobby offers and for the requests and replies that seat a player.
 * `TierListDto` gathers poker tiers, tournaments, their blackjack counterparts and table presets,
 * while Omaha has a list of its own. A join request names its choice by a string such as `tier`,
 * and the quick-join and Omaha replies give back a `matchId` along with the tier.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Net {

/// A stake level of the poker cash tables.
struct TierDto {
    std::string id;
    std::string name;
    int smallBlind = 0;
    int bigBlind = 0;
    int buyIn = 0;
    int players = 0;
};

struct TournamentDto {
    std::string id;
    std::string name;
    std::string group;
    int stake = 0;
    int seats = 0;
    int entryFee = 0;
    int startStack = 0;
    int levelSeconds = 0;
    std::string speed;
    int bounty = 0;
    int scheduleMinutes = 0;  ///< 0 for a sit-and-go
    int64_t nextStartInMs = 0;
    // The one flag in these records that starts as true: a record on which nobody has set it
    // counts as open for registration.
    bool registrationOpen = true;
    int rebuys = 0;
    bool addon = false;
    // Places count from 1 and the list from 0. With prizes of 600, 300 and 100, second place is
    // `prizes[1]`, which is 300. Check the size first, as a place beyond the list has no element.
    std::vector<int> prizes;  ///< first place first
    int waiting = 0;          ///< players registered
    bool spin = false;
    // A factor, not a chip amount: with an `entryFee` of 500 and a value of 10, the largest prize
    // is 5000 chips.
    int maxMultiplier = 0;  ///< a Spin's largest prize, in entry fees
};

struct BjTierDto {
    std::string id;
    std::string name;
    int minBet = 0;
    int maxBet = 0;
    int players = 0;
};

struct BjTournamentDto {
    std::string id;
    std::string name;
    std::string format;  ///< "eliminatorio" for a knock-out
    int seats = 0;
    int entryFee = 0;
    int startStack = 0;
    int rounds = 0;
    int eliminateEvery = 0;
    int minBet = 0;
    std::string speed;
    int prizePool = 0;
    std::vector<int> prizes;
    int waiting = 0;
};

/// A table preset.
struct CampoDto {
    std::string id;
    std::string name;
    std::string description;
    // Read this before picking an id, since `tierId` and `tournamentId` exist side by side and
    // either may be an empty string.
    std::string kind;  ///< "tournament", else a cash table
    std::string tierId;
    std::string tournamentId;
    int smallBlind = 0;
    int bigBlind = 0;
    int buyIn = 0;
    std::string felt;
    std::string chipStyle;
    int seats = 0;
    std::string botLevel;
    bool blindsRise = false;
    bool unlocked = false;
    std::string unlockText;
};

struct TierListDto {
    std::vector<TierDto> tiers;
    std::vector<TournamentDto> tournaments;
    std::vector<BjTierDto> blackjackTiers;
    std::vector<BjTournamentDto> blackjackTournaments;
    std::vector<CampoDto> campos;
};

struct JoinRequestDto {
    std::string tier;
};

struct JoinTournamentDto {
    std::string tournament;
};

struct JoinCampoDto {
    std::string campo;
};

struct QuickJoinDto {
    std::string matchId;
    std::string tier;
};

struct OmahaJoinRequestDto {
    std::string tier;
};

struct OmahaJoinDto {
    std::string matchId;
    std::string tier;
};

struct OmahaTierDto {
    std::string id;
    std::string name;
    int smallBlind = 0;
    int bigBlind = 0;
    int buyIn = 0;
    int players = 0;
};

struct OmahaListDto {
    std::vector<OmahaTierDto> tiers;
};

}  // namespace Devaze::Net
