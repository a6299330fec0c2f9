/*
 * Stands between a call and its answer so that tests can replace, alter, delay or withhold it. The
 * setters only fill in a rule under the call's name; `Pass` applies it when such a call arrives.
 * What replaces an answer and what postpones it are kept apart in the rule, so the two combine:
 * `Fail` with `Delay` gives a late failure.
 */
#include "devserver/core/TestControls.h"

#include "devserver/Server.h"
#include "net/records/LobbyRecords.h"
#include "platform/link/Protocol.h"

namespace Devaze::DevServer {
namespace {

// Zero means no uses left and a negative count never runs out. With 2 it returns true, true, then
// false; with -1 it stays true.
bool UseOne(int& timesLeft) {
    if (timesLeft == 0) return false;
    if (timesLeft > 0) --timesLeft;
    return true;
}

}  // namespace

void TestControls::Delay(const std::string& name, double seconds, int times) {
    _rules[name].delaySeconds = seconds;
    _rules[name].delaysLeft = times;
}

void TestControls::Hold(const std::string& name) {
    _rules[name].holds = true;
}

void TestControls::Fail(const std::string& name, int status, const std::string& message, int times) {
    AnswerWith(name, Protocol::Refuse({status, message}), times);
}

void TestControls::Replace(const std::string& name, std::string json, int times) {
    AnswerWith(name, HttpResponse{200, std::move(json)}, times);
}

void TestControls::Break(const std::string& name, int times) {
    AnswerWith(name, std::nullopt, times);
}

void TestControls::AnswerWith(const std::string& name, std::optional<HttpResponse> answer, int times) {
    _rules[name].answer = std::move(answer);
    _rules[name].answersLeft = times;
}

void TestControls::Restore(const std::string& name) {
    // The rule is taken out of the map before anything is sent, so a call set off by an answer
    // meets no rule and cannot disturb this loop. Answers already on a delay still wait for their
    // time.
    const Rule rule = std::exchange(_rules[name], {});
    for (const auto& send : rule.held) send();
}

void TestControls::RestoreAll() {
    for (const auto& [name, rule] : std::exchange(_rules, {})) {
        for (const auto& send : rule.held) send();
    }
}

void TestControls::DropSocket(const std::string& userId) {
    _server.Sockets.Drop(userId);
}

void TestControls::RevokeSession(const std::string& userId) {
    _server.Sessions.Revoke(userId);
}

void TestControls::EndMatch(const std::string& matchId) {
    if (Match* match = _server.Matches.Find(matchId)) match->End();
    // Messages from sockets are followed by a flush in `Receive`; ending a match from a test has
    // to do it itself.
    _server.Matches.Flush();
}

ScriptedMatch& TestControls::Script(const std::string& joinProcedure, MatchInfo info) {
    auto& match = _server.Matches.Open<ScriptedMatch>(std::move(info));
    // Stays in force for every player until the procedure is restored or given another answer.
    Replace(joinProcedure, QuickJoinDto{match.Id});
    return match;
}

void TestControls::Push(const std::string& userId, int64_t op, const std::string& json) {
    const Match* match = _server.Matches.PlayedBy(userId);
    // Without a match the message goes out with an empty match id.
    const Protocol::MatchData message{match ? match->Id : "", op, json};
    _server.Sockets.SendText(userId, Protocol::Wrap(Protocol::Type::kMatch, Json::Write(message)));
}

void TestControls::PushNotice(const std::string& userId, int code, const std::string& json,
                              const std::string& subject) {
    _server.Sockets.Notify(userId, code, subject, json);
}

std::vector<ReceivedCall> TestControls::CallsTo(const std::string& name) const {
    std::vector<ReceivedCall> calls = Calls;
    std::erase_if(calls, [&](const ReceivedCall& call) { return call.Name != name; });
    return calls;
}

void TestControls::Pass(const ReceivedCall& call, const std::function<HttpResponse()>& carryOut,
                        Service::Respond respond) {
    if (_server.Settings.Record) Calls.push_back(call);
    // Comes before the lookup, so a rule added by this hook already applies to the current call.
    if (BeforeCall) BeforeCall(call);
    // Stands in when the name has no rule: its counts are zero, so the call is carried out and
    // answered at once, and nothing is added to the map.
    Rule none;
    const auto found = _rules.find(call.Name);
    Rule& rule = found == _rules.end() ? none : found->second;

    std::optional<HttpResponse> answer = UseOne(rule.answersLeft) ? rule.answer : carryOut();
    // Replacement answers with status 200 pass through here too; failures and broken connections
    // do not.
    if (Tamper && answer && answer->status == 200) Tamper(call.Name, answer->body);
    auto send = [answer, respond = std::move(respond)] {
        if (answer) respond(*answer);
    };
    // Holding wins over a delay and does not use up one of its times.
    if (rule.holds) {
        rule.held.emplace_back(std::move(send));
    } else if (UseOne(rule.delaysLeft)) {
        _delayed += Scheduler::After(rule.delaySeconds, std::move(send));
    } else {
        send();
    }
}

void TestControls::Note(const ReceivedMessage& message) {
    if (_server.Settings.Record) Messages.push_back(message);
}

}  // namespace Devaze::DevServer
