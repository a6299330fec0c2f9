/*
 * Relays chat messages to everyone at a match and keeps each player's switch and mute. A message
 * arrives through `Host.ChatSent`, and `Relay` puts it to `Objection`; an objection goes back to
 * the sender alone, otherwise the message is numbered and broadcast. Both methods share
 * `_recentMs`, which `Objection` prunes and `Relay` extends.
 */
#include "devserver/chat/Chat.h"

#include <algorithm>
#include <limits>

#include "net/records/Op.h"

namespace Devaze::DevServer {
namespace {

constexpr int kMaxLength = 120;

ChatErrorDto TryAgainIn(const char* reason, int64_t ms) {
    // The wait is capped before the cast, as a long mute can exceed an int of milliseconds, which
    // holds about 24 days.
    return {reason, static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max()))};
}

}  // namespace

Chat::Chat(Server& server) : Feature(server) {
    Serve("chat_get_pref", &Chat::GetPreference);
    Serve("chat_set_pref", &Chat::SetPreference);
    Hear(Host.ChatSent,
         [this](Match& match, Account& sender, const std::string& payload) { Relay(match, sender, payload); });
}

void Chat::Mute(const Account& account, int seconds) {
    // Widened before multiplying: 3,000,000 seconds would overflow an int as milliseconds. A new
    // mute replaces the old one, even if it ends sooner.
    _preferences[account].mutedUntil = Host.NowMs() + int64_t{seconds} * 1000;
}

ChatPrefResultDto Chat::GetPreference(Account& caller) {
    const Preference& preference = _preferences[caller];
    return {.ok = true, .on = preference.on, .mutedUntil = preference.mutedUntil};
}

ChatPrefResultDto Chat::SetPreference(Account& caller, const Preference& request) {
    // Only the switch is taken. The request type also has `mutedUntil`, which must stay as `Mute`
    // set it.
    _preferences[caller].on = request.on;
    return GetPreference(caller);
}

void Chat::Relay(Match& match, const Account& sender, const std::string& payload) {
    // A payload that does not read becomes a default message instead of an exception, and still
    // goes through the objections.
    const std::string text = Text::Trim(Json::TryRead<ChatMsgDto>(payload).value_or(ChatMsgDto()).text);
    if (const auto objection = Objection(match, sender, text)) {
        return match.Send(sender.id, Op::ChatError, Json::Write(*objection));
    }
    const int64_t now = Host.NowMs();
    // Refused messages are not recorded, so trying again too early does not lengthen the wait.
    _recentMs[sender.id].push_back(now);
    const std::string id = match.Id + "-" + std::to_string(++_lastId);
    match.Broadcast(Op::ChatBcast,
                    Json::Write(ChatMsgDto{id, sender.id, sender.name, text, now, match.SeatOf(sender.id)}));
}

std::optional<ChatErrorDto> Chat::Objection(const Match& match, const Account& sender, const std::string& text) {
    const int64_t now = Host.NowMs();
    const Preference& preference = _preferences[sender];
    auto& recent = _recentMs[sender.id];
    std::erase_if(recent, [now](int64_t at) { return now - at >= kWindowMs; });

    if (!match.HasPlayer(sender.id)) return ChatErrorDto{"spectator"};
    if (!preference.on) return ChatErrorDto{"off"};
    if (preference.mutedUntil > now) return TryAgainIn("muted", preference.mutedUntil - now);
    if (text.empty()) return ChatErrorDto{"empty"};
    if (Text::Length(text) > kMaxLength) return ChatErrorDto{"too_long"};
    // After the pruning above, the front is the oldest message in the window. If it was sent at
    // 2,000 and it is now 5,000, a place frees up in 7,000 ms.
    if (Count(recent) >= kBurst) return TryAgainIn("rate", recent.front() + kWindowMs - now);
    return std::nullopt;
}

}  // namespace Devaze::DevServer
