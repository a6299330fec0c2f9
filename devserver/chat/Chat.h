#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/MessageRecords.h"

namespace Devaze::DevServer {

/// The table chat of every match, and the player's switch for it.
class Chat final : public Feature {
public:
    /// A player may write this many messages within the window.
    static constexpr int kBurst = 5;
    static constexpr int64_t kWindowMs = 10'000;

    explicit Chat(Server& server);

    void Mute(const Account& account, int seconds);

private:
    struct Preference {
        bool on = true;
        int64_t mutedUntil = 0;
        BOOST_DESCRIBE_CLASS(Preference, (), (on, mutedUntil), (), ())
    };

    ChatPrefResultDto GetPreference(Account& caller);
    ChatPrefResultDto SetPreference(Account& caller, const Preference& request);
    void Relay(Match& match, const Account& sender, const std::string& payload);
    std::optional<ChatErrorDto> Objection(const Match& match, const Account& sender, const std::string& text);

    PerAccount<Preference> _preferences{Host, "chat"};
    std::map<std::string, std::vector<int64_t>> _recentMs;  ///< when each player last wrote, oldest first
    int64_t _lastId = 0;
};

}  // namespace Devaze::DevServer
