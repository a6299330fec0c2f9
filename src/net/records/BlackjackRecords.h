#pragma once

#include <string>
#include <vector>

namespace Devaze::Net {

struct BjHandDto {
    int spot = 0;
    std::vector<std::string> cards;
    int bet = 0;
    int total = 0;
    bool soft = false;
    std::string status;  ///< "bust" when over 21
    std::string result;  ///< "blackjack" for a natural, or the outcome once settled
    int payout = 0;
    bool doubled = false;
};

struct BjSeatDto {
    int seat = 0;
    std::string userId;
    std::string username;
    int avatar = 0;
    std::string frame;
    bool connected = false;
    std::string state;  ///< "betting", "ready", "waiting", "playing" or "done"
    int bet = 0;
    std::vector<BjHandDto> hands;
    int active = 0;  ///< index into `hands`, below 0 when none
    int insuranceBet = 0;
    bool insuranceDecided = false;
    int payout = 0;
    int staked = 0;  ///< the round's result is `payout` less this
    int secondsLeft = 0;
    int stack = 0;
    int place = 0;
    bool eliminated = false;
    bool isBot = false;

    static constexpr bool kSkipIfNull = true;
};

struct BjLegalDto {
    bool hit = false;
    bool stand = false;
    bool double_ = false;
    bool split = false;
    bool surrender = false;
};

struct BjRankDto {
    std::string userId;
    std::string username;
    int stack = 0;
    int place = 0;
    int prize = 0;
    bool isBot = false;
    bool eliminated = false;
};

struct BjOutDto {
    std::string username;
    int place = 0;
    std::string reason;  ///< "ultimo" when out as the last-placed player
};

struct BjTourDto {
    std::string id;  ///< empty at a cash table
    std::string name;
    std::string format;  ///< "eliminatorio" for a knock-out
    std::string phase;   ///< "lobby" or "running"
    int round = 0;       ///< rounds already played
    int totalRounds = 0;
    int roundsToElimination = 0;
    int level = 0;
    int playersLeft = 0;
    int totalPlayers = 0;
    int humans = 0;
    int startsInSec = 0;
    int entryFee = 0;
    int startStack = 0;
    int prizePool = 0;
    std::vector<int> prizes;
    int myPlace = 0;  ///< 0 while still playing
    int myPrize = 0;
    std::vector<BjRankDto> ranking;
    std::vector<BjOutDto> lastOut;
};

/// The blackjack table as the receiving player sees it.
struct BjTableDto {
    std::string tableId;
    std::string phase;  ///< "betting", "insurance", "player", "done", or "lobby" before a tournament
    int secondsLeft = 0;
    std::vector<std::string> dealer;
    int dealerTotal = 0;
    bool dealerSoft = false;
    std::vector<BjSeatDto> seats;
    int mySeat = -1;
    int chips = 0;
    BjLegalDto legal;
    int insuranceCost = 0;  ///< 0 when there is no insurance to decide
    int lastBet = 0;
    int minBet = 10;
    int maxBet = 5000;
    int maxSeats = 5;
    int round = 0;
    std::string tierId;
    BjTourDto tournament;

    bool IsTournament() const { return !tournament.id.empty(); }
};

}  // namespace Devaze::Net
