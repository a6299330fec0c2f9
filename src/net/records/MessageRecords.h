#pragma once

#include <cstdint>
#include <string>

namespace Devaze::Net {

struct ErrorDto {
    std::string message;
};

struct ReactionDto {
    std::string name;
    int seat = 0;  ///< below 0 for a spectator
    std::string userId;
    std::string id;  ///< an emote or a partner signal
};

struct ChatMsgDto {
    std::string id;
    std::string userId;
    std::string name;
    std::string text;
    int64_t ts = 0;  ///< the server's time, sent back in reports
    int seat = -1;
};

struct ChatErrorDto {
    std::string reason;  ///< "rate", "muted", "off", "too_long", "empty", or another
    int retryMs = 0;
};

struct ChatPrefResultDto {
    bool ok = false;
    bool on = false;
    int64_t mutedUntil = 0;
    std::string error;
};

/// The content of a server notice. Which fields are set depends on its code.
struct NoticeDto {
    std::string sticker;
    std::string stickerName;
    int page = 0;
    std::string fromName;
    std::string kind;  ///< "pass" when the purchase was the season pass
    int chips = 0;
    int avatar = 0;
    int rank = 0;
    std::string season;
};

}  // namespace Devaze::Net
