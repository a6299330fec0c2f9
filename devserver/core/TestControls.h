#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/ScriptedMatch.h"
#include "platform/link/Service.h"

namespace Devaze::DevServer {

struct ReceivedCall {
    /// A procedure's id; a web path such as "/api/config"; or one of "auth", "refresh", "link", "unlink", "account",
    /// "delete" and the socket's "connect", "join" and "leave".
    std::string Name;
    std::string UserId;  ///< empty without a session
    std::string Payload;
};

struct ReceivedMessage {
    std::string UserId;
    std::string MatchId;
    int64_t Op = 0;
    std::string Data;
};

/// Makes the server misbehave, and tells what it received. Nothing on the network reaches these.
/// Calls go by their `ReceivedCall::Name`, and one with a bad session is refused before it gets here.
class TestControls {
public:
    static constexpr int kAlways = -1;

    explicit TestControls(Server& server) : _server(server) {}

    /// The call is carried out at once and answered late.
    void Delay(const std::string& name, double seconds, int times = kAlways);
    /// The call is carried out at once and answered at `Restore`.
    void Hold(const std::string& name);

    /// With these three the call is not carried out.
    void Fail(const std::string& name, int status = 500, const std::string& message = "falha simulada",
              int times = kAlways);
    void Replace(const std::string& name, std::string json, int times = kAlways);
    template <class Record>
        requires(!std::convertible_to<Record, std::string>)
    void Replace(const std::string& name, const Record& reply, int times = kAlways) {
        Replace(name, Json::Write(reply), times);
    }
    /// No answer: an HTTP connection breaks, and a socket request is left to time out.
    void Break(const std::string& name, int times = kAlways);

    /// Lets the call behave again, and sends the answers that were held.
    void Restore(const std::string& name);
    void RestoreAll();

    /// Hears each call before the rules above are applied to it, so it may add one.
    std::function<void(const ReceivedCall&)> BeforeCall;
    /// May change the JSON of each reply (`name` is the call's) and of each match message (`name` is empty).
    std::function<void(const std::string& name, std::string& json)> Tamper;

    void DropSocket(const std::string& userId);
    /// The player's next call is refused with 401.
    void RevokeSession(const std::string& userId);
    void EndMatch(const std::string& matchId);
    /// Opens a match without rules, and makes that join procedure ("quick_join", "truco_join"…) answer with it.
    ScriptedMatch& Script(const std::string& joinProcedure, MatchInfo info = {.Watchable = true});
    /// Pushes a match message to the player, in a match or not.
    void Push(const std::string& userId, int64_t op, const std::string& json);
    void PushNotice(const std::string& userId, int code, const std::string& json, const std::string& subject = {});

    /// What was received, oldest first.
    std::vector<ReceivedCall> Calls;
    std::vector<ReceivedMessage> Messages;
    std::vector<ReceivedCall> CallsTo(const std::string& name) const;

    /// For the server: records a call, and carries it out and answers it as the controls say.
    void Pass(const ReceivedCall& call, const std::function<HttpResponse()>& carryOut, Service::Respond respond);
    void Note(const ReceivedMessage& message);

private:
    struct Rule {
        std::optional<HttpResponse> answer;  ///< none breaks the connection
        int answersLeft = 0;
        double delaySeconds = 0;
        int delaysLeft = 0;
        bool holds = false;
        std::vector<std::function<void()>> held;
    };

    void AnswerWith(const std::string& name, std::optional<HttpResponse> answer, int times);

    Server& _server;
    std::map<std::string, Rule> _rules;
    Subscriptions _delayed;
};

}  // namespace Devaze::DevServer
