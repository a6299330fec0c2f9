/*
 * Plain records for scheduled poker and blackjack tournaments: the list, the registration request
 * and reply, and the status of a single event. A status item extends the matching list item with
 * the state of the run and the final result, so code that takes a list item can also take a status
 * item by reference. The poker and blackjack families are separate types without a common base,
 * and a change to one leaves the other as it was.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Net {

struct MttPrizeRuleDto {
    // The first element belongs to first place, so place 3 is at index 2. An empty list has no
    // fixed amount for anyone.
    std::vector<int64_t> chipsFixed;  ///< by place
};

/// A scheduled poker tournament over many tables.
struct MttItemDto {
    std::string id;
    std::string name;
    std::string status;
    int64_t startAt = 0;
    int64_t startedAt = 0;
    int F = 0;
    int N = 0;
    int minPlayers = 0;
    int maxEntrants = 0;
    int64_t ticketChips = 0;  ///< the entry price
    int startStack = 0;
    int64_t prizeChips = 0;
    bool registered = false;
    std::string myMethod;  ///< how the entry was paid
    int64_t prizeChipsFirst = 0;
    int64_t prizeChipsSecond = 0;
    int64_t prizeChipsThird = 0;
    int64_t prizeChipsPool = 0;
    MttPrizeRuleDto prizeRule;
};

struct MttListDto {
    std::vector<MttItemDto> tournaments;
    // The server's clock beside the start times, so that a countdown need not rely on the device's
    // clock. With `startAt` at 5000 and `serverNow` at 2000, 3000 remain however wrong the device
    // is.
    int64_t serverNow = 0;
};

struct MttRequestDto {
    std::string tournamentId;
};

struct MttRegisterDto {
    bool ok = false;
    // Kept apart from `ok`, so a repeated registration can be told from other outcomes without
    // comparing the text in `error`.
    bool duplicate = false;
    std::string error;
    std::string method;
};

struct MttMeDto {
    // A 32-bit count, while `MttWinnerDto::chips` and `MttResultDto::chips` are 64-bit. Moving one
    // of those into this field can lose the upper part of a large amount.
    int chips = 0;
    int place = 0;
};

struct MttRunDto {
    int round = 0;
    int hands = 0;
    int maxHands = 0;
    int level = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int ante = 0;
    int alive = 0;
    int maxPerTable = 0;
    MttMeDto me;
};

struct MttPlaceDto {
    std::string name;
    int place = 0;
    bool me = false;
};

struct MttWinnerDto {
    int place = 0;
    std::string name;
    int64_t chips = 0;
    bool me = false;
};

struct MttResultDto {
    std::string championName;
    bool isMe = false;
    int64_t chips = 0;
    bool limitHit = false;
    int hands = 0;
    int rounds = 0;
    std::vector<MttPlaceDto> places;
    std::vector<MttWinnerDto> winners;
};

// `run` and `result` are plain members and exist at every stage of the tournament, holding zeros
// and empty lists until filled. Their presence says nothing about whether play has begun or ended.
// Pass the record by reference where an `MttItemDto` is expected: copying it into one, or into a
// list of them, cuts both members off.
struct MttStatusItemDto : MttItemDto {
    MttRunDto run;
    MttResultDto result;
};

struct MttStatusDto {
    bool ok = false;
    std::string error;
    MttStatusItemDto tournament;
    int64_t serverNow = 0;
};

struct BjMttPrizeRuleDto {
    std::string kind;
    int64_t winnerChipsFixed = 0;
    bool chipsOnlyWithChipEntries = false;
};

/// A scheduled blackjack tournament over many tables.
struct BjMttItemDto {
    std::string id;
    std::string name;
    int category = 0;
    std::string categoryLabel;
    std::string status;
    int64_t startAt = 0;
    int N = 0;
    int F = 0;
    int minPlayers = 0;
    int maxEntrants = 0;
    int tableSize = 0;
    int64_t ticketChips = 0;
    int startStack = 0;
    int64_t prizeChipsFirst = 0;
    int64_t prizeChipsSecond = 0;
    bool registered = false;
    std::string myMethod;
    int betStep = 0;
    int maxBet = 0;
    int64_t prizeChipsFixed = 0;
    int64_t prizeChipsPool = 0;
    int64_t prizeChipsBurned = 0;
    bool prizeChipsConditional = false;
    BjMttPrizeRuleDto prizeRule;
};

struct BjMttListDto {
    std::vector<BjMttItemDto> tournaments;
};

struct BjMttRequestDto {
    std::string tournamentId;
};

struct BjMttRegisterDto {
    bool ok = false;
    bool duplicate = false;
    std::string error;
    std::string method;
};

struct BjMttMeDto {
    int chips = 0;
    int place = 0;
};

struct BjMttRunDto {
    int round = 0;
    int maxRounds = 0;
    int level = 0;
    int minBet = 0;
    int alive = 0;
    BjMttMeDto me;
};

// Two flags give three meaningful cases: champion, runner-up, or neither. Neither is also the
// default state, so it does not by itself show that the tournament is over.
struct BjMttResultDto {
    std::string championName;
    std::string runnerUpName;
    bool isChampion = false;
    bool isRunnerUp = false;
    int64_t chipsFirst = 0;
    int64_t chipsSecond = 0;
    bool limitHit = false;
    int rounds = 0;
};

// Inherits in the same way as `MttStatusItemDto`, and copying it into a `BjMttItemDto` likewise
// drops `run` and `result`.
struct BjMttStatusItemDto : BjMttItemDto {
    BjMttRunDto run;
    BjMttResultDto result;
};

struct BjMttStatusDto {
    bool ok = false;
    std::string error;
    BjMttStatusItemDto tournament;
};

}  // namespace Devaze::Net
