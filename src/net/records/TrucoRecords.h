#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Devaze::Net {

struct TrucoJoinRequestDto {
    std::string variant;
    int players = 0;
    int stake = 0;
    int catch_ = 0;  ///< 1 when rivals can catch partner signals
};

struct TrucoSeatDto {
    int seat = 0;
    std::string userId;
    std::string username;
    int avatar = 0;
    std::string frame;
    bool isBot = false;
    bool connected = false;
    int team = 0;

    static constexpr bool kSkipIfNull = true;
};

/// Face down or not shown when either number is -1.
struct TrucoCardDto {
    int r = -1;  ///< index into "4567QJKA23"
    int s = -1;  ///< index into "dshc"

    bool Valid() const { return r >= 0 && s >= 0; }
};

/// A raise that awaits its answer.
struct TrucoPendingDto {
    int team = -1;  ///< who asked, -1 when there is none
    int to = 0;
    int from = 0;
};

struct TrucoTrickDto {
    std::vector<TrucoCardDto> cards;  ///< by seat
    int leader = 0;
    int winner = -1;  ///< team 0 or 1, 2 for a tie, -1 while undecided
    int winnerSeat = -1;
};

struct TrucoResultDto {
    int winnerTeam = -1;  ///< -1 for a hand annulled as a tie
    int points = 0;
    std::string reason;  ///< "run" or "onze_run" when a team ran
};

struct TrucoGameDto {
    std::string variant;
    int players = 0;
    std::vector<int> scores = {0, 0};  ///< by team
    int dealer = 0;
    std::string phase;  ///< "play", "raise", "onze", "hand_end" or "game_end"
    TrucoCardDto vira;
    int turn = 0;
    int value = 0;
    TrucoPendingDto pending;
    int onzeTeam = -1;
    bool noRaise = false;
    std::vector<TrucoTrickDto> tricks;
    std::vector<TrucoCardDto> myHand;
    std::vector<TrucoCardDto> partnerHand;
    std::vector<int> handCounts;  ///< by seat
    TrucoResultDto lastResult;
    int winner = -1;  ///< a team
    int handNo = 0;

    bool HasGame() const { return !phase.empty(); }
    bool HasPending() const { return pending.team >= 0; }
    bool HasResult() const { return !lastResult.reason.empty(); }
};

struct TrucoLegalDto {
    int play = 0;  ///< above 0 when a card may be played
    bool truco = false;
    bool accept = false;
    bool run = false;
    bool raise = false;
    bool onze = false;
};

/// The latest shout at the table.
struct TrucoEventDto {
    int n = 0;  ///< increasing
    int seat = -1;
    std::string text;
};

struct TrucoViewDto {
    std::string tableId;
    std::string matchPhase = "lobby";  ///< or "playing", "finished"
    std::string variant = "paulista";  ///< or "mineiro", "mineiro_limpo"
    int players = 2;
    int stake = 0;
    int prize = 0;
    int catchSignals = 0;  ///< 1 when rivals can catch partner signals
    int mySeat = -1;
    int secondsLeft = 0;
    std::vector<TrucoSeatDto> seats;
    TrucoGameDto game;
    TrucoLegalDto legal;
    TrucoEventDto event;

    int MyTeam() const { return mySeat < 0 ? 0 : mySeat % 2; }
    /// Null when nobody has that seat.
    const TrucoSeatDto* SeatOf(int seat) const;

    /// Writes out the nulls that stand for an unseen partner's hand and for cards not played yet.
    static std::string Sanitize(std::string_view json);
    /// None, with a warning, when the message does not read.
    static std::optional<TrucoViewDto> Parse(std::string_view data);
};

}  // namespace Devaze::Net
