#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct ConfigDto {
    int smallBlind = 0;
    int bigBlind = 0;
};

struct PlayerViewDto {
    std::string userId;
    std::string username;
    int seat = 0;
    int stack = 0;
    int bet = 0;  ///< in this betting round
    bool inHand = false;
    bool folded = false;
    bool allIn = false;
    bool connected = false;
    bool isBot = false;
    int avatar = 0;
    std::string frame;
    std::string lastAction;  ///< "fold", "check", "call", "raise" or "allin"
    bool eliminated = false;
    int place = 0;  ///< 0 while still playing
    int bounty = 0;
    std::vector<std::string> hole;
    std::string handName;
};

struct LegalDto {
    int toCall = 0;
    bool canCheck = false;
    bool canCall = false;
    bool canRaise = false;
    int minRaiseTo = 0;  ///< the total bet after the raise
    int maxRaiseTo = 0;
};

struct PayoutDto {
    std::string userId;
    int amount = 0;
};

struct StandingDto {
    std::string userId;
    std::string username;
    int place = 0;
    int prize = 0;
    bool isBot = false;
    int bounty = 0;  ///< chips won from bounties
    int knockouts = 0;
};

struct KnockoutDto {
    int seq = 0;  ///< increasing
    std::string byUserId;
    std::string byName;
    std::string victimUserId;
    std::string victimName;
    int amount = 0;
};

struct RebuyInfoDto {
    int cost = 0;
    int chips = 0;
    int untilLevel = 0;
    int left = 0;
    bool open = false;
    int holdSecondsLeft = 0;  ///< how long a busted player's seat stays held
};

struct AddonInfoDto {
    int cost = 0;
    int chips = 0;
    int atLevel = 0;
    bool open = false;
    bool used = false;
};

struct TournamentViewDto {
    std::string id;  ///< empty at a cash table
    std::string name;
    std::string phase;  ///< "lobby", "running" or "finished"
    int level = 0;
    int nextLevelInSec = 0;
    int playersLeft = 0;
    int totalPlayers = 0;
    int humans = 0;
    int startsInSec = 0;  ///< 0 or less: not set yet
    int entryFee = 0;
    int startStack = 0;
    int prizePool = 0;
    std::vector<int> prizes;  ///< first place first
    int myPlace = 0;          ///< 0 while still playing
    int myPrize = 0;
    std::vector<StandingDto> standings;
    int bounty = 0;
    int myBounty = 0;
    int myBountyEarned = 0;
    std::vector<KnockoutDto> knockouts;
    std::optional<RebuyInfoDto> rebuy;
    std::optional<AddonInfoDto> addon;
    int multiplier = 0;  ///< above 0 only in a Spin
    int prizeWinner = 0;
};

struct ChallengeResultDto {
    std::string kind;  ///< "daily", else a boss fight
    bool victory = false;
    std::string title;
    int score = 0;
    int handsPlayed = 0;
    int prize = 0;
    int xp = 0;
    int rank = 0;
    int streak = 0;
    int streakBonus = 0;
    int stars = 0;
    bool firstWin = false;
    std::string prizeTitle;
    std::string unlockedNext;
    std::string message;
};

struct ChallengeDto {
    std::string title;  ///< empty: no challenge
    std::string kind;
    int hand = 0;
    int maxHands = 0;
    int startStack = 0;
    int myStack = 0;
    int oppStack = 0;
    std::string oppName;
    bool ended = false;
    std::optional<ChallengeResultDto> result;
};

/// The poker table as the receiving player sees it. Cards are codes such as "Ah"; "??" is face down.
struct TableViewDto {
    std::string variant;  ///< "plo" is Omaha, anything else Hold'em
    int spectators = 0;
    bool spectating = false;
    std::string tableId;
    std::optional<ConfigDto> config;
    int buyIn = 0;
    std::optional<TournamentViewDto> tournament;  ///< counts only with an `id`
    std::optional<ChallengeDto> challenge;        ///< counts only with a `title`
    std::string status;                           ///< "waiting" while players are awaited
    std::string phase;                            ///< from "preflop" to "complete"
    std::vector<std::string> board;
    int pot = 0;
    int dealerSeat = 0;
    std::string toActUserId;  ///< empty when nobody must act
    int turnSecondsLeft = 0;
    std::vector<PlayerViewDto> players;
    std::optional<LegalDto> legal;
    std::vector<PayoutDto> payouts;
    bool bigPot = false;
    bool cooler = false;
};

struct ActionDto {
    std::string type;  ///< "fold", "check", "call", "raise" or "allin"
    int amount = 0;    ///< the total bet of a raise or an all-in
};

}  // namespace Devaze::Net
