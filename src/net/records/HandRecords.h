/*
 * Plain records for a player's poker history, from one-line summaries to a full hand with its
 * actions and analysis. A `HandHistoryDto` joins the summary list with the statistics, while a
 * `HandReplyDto` answers for a single hand. The summaries and the full records both carry an `id`,
 * and the best-hand and big-pot entries point to a hand through `handId`. Everything is held by
 * value, so copying a record copies its strings and lists too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct HandSummaryDto {
    std::string id;
    int64_t t = 0;  ///< milliseconds since 1970 UTC
    std::string tableName;
    std::string kind;
    std::string result;  ///< "won", "lost", or neither
    int net = 0;
    int pot = 0;
    std::vector<std::string> hole;
    std::vector<std::string> board;
    std::string handName;
    bool folded = false;
};

/// One stretch of play at a table.
struct SessionStatDto {
    std::string table;
    std::string tableName;
    int hands = 0;
    int net = 0;
    int64_t endedAt = 0;
};

struct BestHandDto {
    int category = 0;
    std::string name;
    std::string handId;
};

struct BigPotDto {
    std::string handId;
    int pot = 0;
    int net = 0;
    int64_t t = 0;
};

struct HandStatsDto {
    int hands = 0;
    // On a scale of 0 to 100, as is `pfr`: 12 of 50 hands gives 24, not 0.24.
    float vpip = 0;  ///< percent
    float pfr = 0;   ///< percent
    int wins = 0;
    int totalNet = 0;
    int avgSessionNet = 0;
    std::vector<SessionStatDto> sessions;
    BestHandDto bestHand;
    std::vector<BigPotDto> biggestPots;
};

struct HandHistoryDto {
    int limit = 0;  ///< how many hands the server keeps
    std::vector<HandSummaryDto> hands;
    HandStatsDto stats;
};

struct RecordPlayerDto {
    int seat = 0;
    std::string name;
    int avatar = 0;
    bool isBot = false;
    bool isHero = false;
    bool dealer = false;
    int stackStart = 0;
    std::vector<std::string> hole;
    bool folded = false;
    std::string handName;
    int won = 0;
};

// Names the player by seat alone, since `RecordPlayerDto` has no user id. Match `s` against
// `RecordPlayerDto::seat`, not against a position in `players`, because nothing here ties the list
// order to the seats.
struct LoggedActionDto {
    int s = 0;       ///< the seat
    std::string t;   ///< "blind", "fold", "check", "call", "raise" or "allin"
    int a = 0;       ///< the amount
    std::string st;  ///< "preflop", "flop", "turn" or "river"
};

struct HandRecordDto {
    std::string id;
    std::string table;
    int handNo = 0;
    int64_t t = 0;
    std::string kind;
    std::string tableName;
    int smallBlind = 0;
    int bigBlind = 0;
    std::vector<RecordPlayerDto> players;
    std::vector<std::string> board;
    std::vector<LoggedActionDto> actions;
    int pot = 0;
    int net = 0;
    int category = 0;
    std::string result;
    bool folded = false;
    bool showdown = false;
};

struct StreetEquityDto {
    std::string street;
    int opponents = 0;
    float equity = 0;  ///< percent
};

struct DecisionNoteDto {
    std::string street;
    std::string kind;
    float equity = 0;
    float needed = 0;
    std::string text;
};

struct HandAnalysisDto {
    std::vector<StreetEquityDto> streets;
    std::vector<DecisionNoteDto> notes;
    std::string unavailable;  ///< when not empty, why there is no analysis
};

// `hand` and `analysis` are separate optionals, so a hand can come without its analysis. Test each
// before reading it: dereferencing an empty optional is undefined. A present analysis can still
// hold nothing but the reason in `unavailable`.
struct HandReplyDto {
    bool ok = false;
    std::string error;
    std::optional<HandRecordDto> hand;
    std::optional<HandAnalysisDto> analysis;
};

}  // namespace Devaze::Net
