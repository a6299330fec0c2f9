#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Net {

struct WalletDto {
    int chips = 0;
};

struct PasswordResetRequestDto {
    std::string email;
    std::string code;
    std::string password;
};

struct PasswordResetResultDto {
    bool ok = false;
    std::string error;
};

/// The player's responsible-gaming settings.
struct RgDto {
    int limitCents = 0;  ///< per month, and no limit when 0 or less
    int pendingLimitCents = -1;
    int64_t pendingEffectiveInMs = 0;  ///< a change is pending only while this is above 0
    int64_t pausedUntil = 0;           ///< milliseconds since 1970 UTC
    std::vector<int> options;
};

struct RgResultDto {
    bool ok = false;
    std::string error;
    RgDto state;
};

struct ReportClientDto {
    std::string version;
    std::string platform;
    std::string device;
};

struct ReportRequestDto {
    std::string category;
    std::string message;
    ReportClientDto client;
};

struct ReportResultDto {
    bool ok = false;
    std::string error;
    std::string ticket;
};

struct MetricsAckDto {
    bool ok = false;
};

struct AppVersionDto {
    int latestCode = 0;
    std::string latestName;
    int minCode = 0;  ///< a build below it must update
    std::string url;
    std::string notes;
};

}  // namespace Devaze::Net
