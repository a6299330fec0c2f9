/*
 * Builds and reads the JSON texts exchanged over HTTP and the socket. Refuse and FailureIn are a
 * pair: one writes a failure next to the protocol's name, the other takes a failure only from a
 * body that carries that name. Wrap puts an already written JSON body into a typed envelope. The
 * records at the end name the fields of each shape for the JSON code.
 */
#include "platform/link/Protocol.h"

#include "platform/core/JsonRecord.h"
#include "platform/core/Text.h"

namespace Devaze::Platform::Protocol {
namespace {

constexpr const char* kName = "pindorel/1";

struct FailureBody {
    std::string protocol;
    Failure error;
};
BOOST_DESCRIBE_STRUCT(FailureBody, (), (protocol, error))

}  // namespace

std::string KeyAuthorization(const std::string& serverKey) {
    return "Key " + Text::PercentEncode(serverKey);
}

HttpResponse Refuse(const Failure& failure) {
    return {failure.status, Json::Write(FailureBody{kName, failure})};
}

std::optional<Failure> FailureIn(const HttpResponse& response) {
    const auto body = Json::TryRead<FailureBody>(response.body);
    // A proxy may answer with a body of its own, so both name and status must match: a body that
    // says 404 inside a 500 response yields none.
    if (!body || body->protocol != kName || body->error.status != response.status) return std::nullopt;
    return body->error;
}

std::string Wrap(const char* type, const std::string& body, std::optional<int64_t> id) {
    return Json::Write(Envelope{type, id, {Text::Or(body, "{}")}});
}

}  // namespace Devaze::Platform::Protocol

namespace Devaze::Platform::Json::Detail {

using namespace Protocol;

JSON_RECORD(Credentials, kind, id, password);
JSON_RECORD(AuthRequest, login, create, username);
JSON_RECORD(RefreshRequest, refreshToken);
JSON_RECORD(Grant, token, refreshToken, expiresIn, userId, username, created);
JSON_RECORD(AccountReply, userId, username, email, googleId, appleId, wallet);
JSON_RECORD(Done, ok);
JSON_RECORD(Failure, status, message);
JSON_RECORD(Envelope, type, id, body);
JSON_RECORD(Hello, token, online, language);
JSON_RECORD(MatchRef, matchId, metadata);
JSON_RECORD(SocketCall, procedure, payload);
JSON_RECORD(MatchData, matchId, op, data);
JSON_RECORD(Notice, code, subject, content);

}  // namespace Devaze::Platform::Json::Detail
