#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/link/Http.h"

/// The shapes of docs/protocol.md, shared by the client package and the stand-in server.
namespace Devaze::Platform::Protocol {

inline constexpr const char* kAuthPath = "/v1/auth";
inline constexpr const char* kRefreshPath = "/v1/refresh";
inline constexpr const char* kAccountPath = "/v1/account";
inline constexpr const char* kLinkPath = "/v1/account/link";
inline constexpr const char* kUnlinkPath = "/v1/account/unlink";
inline constexpr const char* kRpcPath = "/v1/rpc/";
inline constexpr const char* kSocketPath = "/v1/socket";

inline constexpr const char* kBearer = "Bearer ";
/// The Authorization header of a request that has no session.
std::string KeyAuthorization(const std::string& serverKey);

struct Credentials {
    std::string kind;
    std::string id;
    std::optional<std::string> password;
};

struct AuthRequest {
    Credentials login;
    bool create = false;
    std::optional<std::string> username;
};

struct RefreshRequest {
    std::string refreshToken;
};

struct Grant {
    std::string token;
    std::string refreshToken;
    int expiresIn = 0;  ///< seconds
    std::string userId;
    std::string username;
    bool created = false;
};

struct AccountReply {
    std::string userId;
    std::string username;
    std::string email;
    std::string googleId;
    std::string appleId;
    Json::Raw wallet;
};

struct Done {
    bool ok = false;
};

struct Failure {
    int status = 0;
    std::string message;
};

/// A refusal as an HTTP response.
HttpResponse Refuse(const Failure& failure);
/// The refusal in a response; none when its body is not the protocol's.
std::optional<Failure> FailureIn(const HttpResponse& response);

/// One socket message. A request has an id, which its "ok" or "error" repeats.
struct Envelope {
    std::string type;
    std::optional<int64_t> id;
    Json::Raw body;
};

namespace Type {
inline constexpr const char* kHello = "hello";
inline constexpr const char* kJoin = "join";
inline constexpr const char* kLeave = "leave";
inline constexpr const char* kRpc = "rpc";
inline constexpr const char* kMatch = "match";
inline constexpr const char* kNotice = "notice";
inline constexpr const char* kOk = "ok";
inline constexpr const char* kError = "error";
inline constexpr const char* kPing = "ping";
inline constexpr const char* kPong = "pong";
}  // namespace Type

/// The text of an envelope. An empty body stands for `{}`.
std::string Wrap(const char* type, const std::string& body = {}, std::optional<int64_t> id = std::nullopt);

struct Hello {
    std::string token;
    bool online = true;
    std::string language;
};

/// The body of a join, of its answer, and of a leave.
struct MatchRef {
    std::string matchId;
    std::optional<std::map<std::string, std::string>> metadata;
};

struct SocketCall {
    std::string procedure;
    std::optional<std::string> payload;
};

struct MatchData {
    std::string matchId;
    int64_t op = 0;
    std::string data;
};

struct Notice {
    int code = 0;
    std::string subject;
    std::string content;
};

}  // namespace Devaze::Platform::Protocol
