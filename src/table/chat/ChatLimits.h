#pragma once

#include <optional>

#include "net/records/MessageRecords.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// What the line above the chat's field says.
struct ChatNotice {
    std::string text;
    bool error = false;
};

/// What the server has against the player's writing, and the notice that explains it. Times are on the unscaled clock.
class ChatLimits {
public:
    void OnChatError(const ChatErrorDto& error);
    /// Without end when `seconds` is not above 0.
    void SetMuted(double seconds);
    /// Ends a mute whose time is up, and says so.
    void Tick();

    bool MayWrite() const;
    ChatNotice Notice() const;

private:
    void ShowNotice(ChatNotice notice, double seconds);

    std::optional<double> _mutedUntil;
    double _blockedUntil = 0;
    ChatNotice _notice;
    double _noticeUntil = 0;
};

}  // namespace Devaze::Game
