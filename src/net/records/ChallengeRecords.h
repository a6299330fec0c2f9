#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/RankingRecords.h"

namespace Devaze::Net {

struct WeeklyEntryDto {
    int rank = 0;
    std::string userId;
    std::string name;
    int score = 0;
    bool isMe = false;
};

struct WeeklyPrizeDto {
    int chips = 0;
    std::string title;
};

/// The freeroll's weekly ranking.
struct WeeklyDto {
    int week = 0;
    int64_t endsInMs = 0;
    std::vector<WeeklyEntryDto> entries;
    std::optional<WeeklyEntryDto> me;
    std::vector<WeeklyPrizeDto> prizes;  ///< by place
    int minPoints = 0;                   ///< the least that earns a prize
};

struct FreerollDto {
    std::string id;
    std::string name;
    bool available = false;
    bool usedToday = false;
    int64_t nextInMs = 0;
    std::string reason;  ///< why it is not available
    int seats = 0;
    int startStack = 0;
    int prizePool = 0;
    std::vector<int> prizes;
    WeeklyDto weekly;
};

struct DailyTodayDto {
    bool played = false;
    bool finished = false;
    int score = 0;
    int prize = 0;
    int rank = 0;
};

struct DailyBandDto {
    int minScore = 0;
    int prize = 0;
};

struct DailyBotDto {
    std::string name;
    std::string style;
};

struct DailyChallengeDto {
    int dayKey = 0;
    std::string status;  ///< "voltar" while the player's match still runs
    bool available = false;
    int64_t nextInMs = 0;
    int startStack = 0;
    int hands = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    DailyBotDto bot;
    DailyTodayDto today;
    int streak = 0;
    int best = 0;
    std::vector<DailyBandDto> bands;
    std::vector<RankEntryDto> top;
    std::optional<RankEntryDto> me;
};

struct BossBestDto {
    int stack = 0;
    int hands = 0;
};

struct BossDto {
    std::string id;
    std::string nome;
    std::string titulo;
    std::string historia;
    std::string jeito;  ///< how it plays
    std::string nivel;
    std::string estilo;
    int pilha = 0;  ///< each side's stack, which is not wallet chips
    int smallBlind = 0;
    int bigBlind = 0;
    int premioFichas = 0;
    int premioXp = 0;
    std::string premioTitulo;
    std::string status;  ///< "bloqueado", "liberado" or "vencido"
    int stars = 0;
    std::optional<BossBestDto> best;
};

struct CampaignDto {
    std::vector<BossDto> bosses;
    int unlocked = 0;
    int totalStars = 0;
    int maxStars = 0;
    int maxHands = 0;
    int rewinsLeft = 0;  ///< rematches left today
};

}  // namespace Devaze::Net
