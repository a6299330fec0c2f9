#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Devaze::Net {

struct CoringaJoinRequestDto {
    int players = 0;
    int stake = 0;
};

struct CoringaSeatDto {
    int seat = 0;
    std::string userId;
    std::string username;
    int avatar = 0;
    std::string frame;
    bool isBot = false;
    bool connected = true;

    static constexpr bool kSkipIfNull = true;
};

struct CoringaCardDto {
    std::string k;  ///< "n", "skip", "rev", "d2", "wild" or "w4", or empty when not shown
    int c = -1;     ///< colour index
    int v = 0;      ///< the number of an "n" card
};

/// The latest move.
struct CoringaLogDto {
    int n = 0;  ///< increasing
    int seat = -1;
    std::string what;  ///< "play", "draw", "pass", "penalty" or "forced"
    CoringaCardDto card;
    int count = 0;       ///< cards drawn
    bool auto_ = false;  ///< made by the server after a time-out
};

struct CoringaGameDto {
    int players = 0;
    std::vector<CoringaCardDto> myHand;
    std::vector<int> counts;  ///< cards held, by seat
    CoringaCardDto top;
    int color = 0;
    int turn = -1;
    int dir = 1;  ///< 1 clockwise, -1 anticlockwise
    int drawLeft = 0;
    int drawnIdx = -1;  ///< the card just drawn
    std::string phase;  ///< "play" or "game_end"
    int winner = -1;    ///< a seat
    CoringaLogDto log;
    std::vector<int> points;  ///< by seat, at the end

    bool HasGame() const { return players > 0 && !phase.empty(); }
};

struct CoringaViewDto {
    std::string tableId;
    std::string matchPhase = "lobby";  ///< or "playing", "finished"
    int players = 4;
    int stake = 0;
    int prize = 0;
    int mySeat = -1;
    int secondsLeft = 0;
    std::vector<CoringaSeatDto> seats;
    CoringaGameDto game;
    std::vector<int> playable;  ///< indexes into `game.myHand`
    bool canDraw = false;
    bool canPass = false;

    /// Null when nobody has that seat.
    const CoringaSeatDto* SeatOf(int seat) const;

    /// None when the message is empty or, with a warning, when it does not read.
    static std::optional<CoringaViewDto> Parse(std::string_view data);
};

}  // namespace Devaze::Net
