#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct StreakMilestoneDto {
    int day = 0;  ///< the streak length that earns it
    int chips = 0;
    int xp = 0;
    std::string title;
};

struct NextStreakDto {
    int day = 0;
    int daysLeft = 0;
};

/// The daily login bonus.
struct DailyDto {
    bool canClaim = false;
    int rewardIndex = 0;  ///< today's place in `rewards`
    int reward = 0;
    int nextInMs = 0;
    std::vector<int> rewards;
    int streak = 0;
    int bestStreak = 0;
    bool forgiving = false;  ///< a missed day was forgiven
    bool forgiveAvailable = false;
    std::optional<StreakMilestoneDto> milestone;  ///< what today's claim reaches, when its `day` is above 0
    std::optional<NextStreakDto> nextMilestone;
    std::vector<StreakMilestoneDto> milestones;
};

/// Free chips for a player who has run low.
struct RescueDto {
    bool eligible = false;
    bool canClaim = false;
    int nextInMs = 0;
    int amount = 0;
};

struct RewardsDto {
    int chips = 0;
    DailyDto daily;
    RescueDto rescue;
    int missionsReady = 0;
    int passReady = 0;
    int achievementsNew = 0;
};

struct ClaimResultDto {
    bool ok = false;
    std::string error;
    int granted = 0;
    int bonus = 0;
    std::optional<StreakMilestoneDto> milestone;
    int xp = 0;
    int streak = 0;
    bool forgave = false;
    RewardsDto rewards;
};

struct WheelSegmentDto {
    std::string id;
    std::string kind;  ///< "chips", "xp" or "ticket"
    int amount = 0;
    std::string ticket;
    std::string label;
    float chance = 0;  ///< 0 to 1
};

struct WheelDto {
    bool available = false;
    std::string reason;
    int64_t nextInMs = 0;
    std::string lastSegment;
    std::vector<WheelSegmentDto> segments;
};

struct WheelPrizeDto {
    std::string id;
    std::string kind;
    int amount = 0;
    std::string ticket;
    std::string label;
};

struct WheelSpinDto {
    bool ok = false;
    std::string error;
    int index = 0;  ///< the segment it stops on
    std::optional<WheelPrizeDto> prize;
    WheelDto wheel;
};

struct WelcomeRewardsDto {
    std::string ticket;  ///< a ticket kind, or empty
    int xp = 0;
    int chips = 0;
};

struct WelcomeBackDto {
    bool available = false;
    int daysAway = 0;
    WelcomeRewardsDto rewards;
};

struct WelcomeClaimDto {
    bool ok = false;
    std::string error;
    WelcomeRewardsDto granted;
};

struct ReferralMilestoneDto {
    int count = 0;  ///< friends needed
    std::string label;
    bool reached = false;
};

struct NextMilestoneDto {
    int count = 0;
    int remaining = 0;
    std::string label;
};

struct ReferralDto {
    std::string code;
    int count = 0;
    NextMilestoneDto nextMilestone;
    std::vector<ReferralMilestoneDto> milestones;
};

struct ReferralRedeemDto {
    bool ok = false;
    std::string error;
    int granted = 0;
};

}  // namespace Devaze::Net
