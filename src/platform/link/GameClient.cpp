/*
 * Turns each account operation into one HTTP request and checks the reply before any of it reaches
 * the app. Signing in and refreshing go through ObtainSessionAsync, authorised by the server key.
 * The other operations go through SendSignedAsync, which freshens the session and then sends its
 * token. A Session is shared and refreshed in place, so every holder of the pointer sees the new
 * tokens.
 */
#include "platform/link/GameClient.h"

#include "platform/core/Text.h"
#include "platform/link/Endpoint.h"
#include "platform/link/Protocol.h"
#include "platform/link/Wire.h"

namespace Devaze::Platform {
namespace {

using Detail::Endpoint;

// With ExpiresAt at 3700, a call at 3639 uses the token as it is and one at 3640 refreshes it
// first.
constexpr double kRefreshSeconds = 60;

struct Call {
    const char* method;
    std::string path;
    std::string body;
};

/// The body of a success. Only the protocol's error body makes an `ApiError`: any web server can say 404.
Task<std::string> SendAsync(Endpoint endpoint, Call call, std::string authorization) {
    // Parameters are taken by value because the coroutine goes on using them after this wait, when
    // the caller's own may be gone.
    const HttpResponse response = co_await Wire::FetchAsync(
        {call.method, endpoint.baseUrl + call.path, authorization, call.body, Detail::kRequestSeconds});
    if (response.Succeeded()) co_return response.body;
    if (const auto failure = Protocol::FailureIn(response)) throw ApiError(failure->status, failure->message);
    throw TransportError(std::string(Detail::kForeignReply) + " (HTTP " + std::to_string(response.status) + ")");
}

Task<SessionPtr> ObtainSessionAsync(Endpoint endpoint, Call call) {
    // Read before the request, so a slow reply makes the session expire early rather than late:
    // asked at 100 and answered at 105 with 3600 seconds to live, it expires at 3700.
    const double askedAt = Clock::Real();
    const auto grant = Json::TryRead<Protocol::Grant>(
        co_await SendAsync(endpoint, call, Protocol::KeyAuthorization(endpoint.serverKey)));
    // The token goes into a header, so it must not be able to end one.
    const bool usable = grant && !grant->token.empty() && Text::PercentEncode(grant->token) == grant->token;
    // A grant without a user or with no time left counts as a foreign reply, so callers never get
    // a session that is unusable from the start.
    if (!usable || grant->userId.empty() || grant->expiresIn <= 0) throw TransportError(Detail::kForeignReply);
    co_return std::make_shared<Session>(Session{grant->userId, grant->username, grant->created, grant->token,
                                                grant->refreshToken, askedAt + grant->expiresIn});
}

Task<std::string> SendSignedAsync(Endpoint endpoint, SessionPtr session, Call call) {
    if (!session) {
        // Waiting a frame makes this failure arrive later, like that of a real request, and not
        // during the caller's own call.
        co_await NextFrame();
        throw Error(Detail::kNoSession);
    }
    // Must end before the next line reads session->Token, which it may replace. If the refresh
    // fails, its error ends the operation and the request is not sent.
    co_await Detail::FreshenAsync(endpoint, session);
    co_return co_await SendAsync(endpoint, call, Protocol::kBearer + session->Token);
}

// A failure of the request itself passes through the co_await unchanged; only a success whose body
// is not a positive confirmation becomes a TransportError here.
Task<> ExpectDoneAsync(Task<std::string> reply) {
    const auto done = Json::TryRead<Protocol::Done>(co_await reply);
    if (!done || !done->ok) throw TransportError(Detail::kForeignReply);
}

Task<AccountDetails> ExpectAccountAsync(Task<std::string> reply) {
    const auto account = Json::TryRead<Protocol::AccountReply>(co_await reply);
    if (!account || account->userId.empty()) throw TransportError(Detail::kForeignReply);
    co_return AccountDetails{account->userId,   account->username, account->email,
                             account->googleId, account->appleId,  account->wallet.text};
}

// Keeps a field that was left out apart from an empty one: a device login, which has no password,
// gets nullopt.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

Protocol::Credentials CredentialsOf(const Login& login) {
    return {login.Kind, login.Id, UnlessEmpty(login.Password)};
}

/// Its operations copy what they need, so that none refers to the client after it has returned.
class HttpGameClient final : public GameClient {
public:
    explicit HttpGameClient(Endpoint endpoint) : _endpoint(std::move(endpoint)) {}

    Task<SessionPtr> AuthenticateAsync(Login login, bool create, std::string username) override {
        const Protocol::AuthRequest request{CredentialsOf(login), create, UnlessEmpty(username)};
        return ObtainSessionAsync(_endpoint, {"POST", Protocol::kAuthPath, Json::Write(request)});
    }

    Task<> LinkAsync(SessionPtr session, Login login) override {
        return ExpectDoneAsync(Send(session, {"POST", Protocol::kLinkPath, Json::Write(CredentialsOf(login))}));
    }

    Task<> UnlinkAsync(SessionPtr session, Login login) override {
        return ExpectDoneAsync(Send(session, {"POST", Protocol::kUnlinkPath, Json::Write(CredentialsOf(login))}));
    }

    Task<AccountDetails> GetAccountAsync(SessionPtr session) override {
        return ExpectAccountAsync(Send(session, {"GET", Protocol::kAccountPath}));
    }

    Task<> DeleteAccountAsync(SessionPtr session) override {
        return ExpectDoneAsync(Send(session, {"DELETE", Protocol::kAccountPath}));
    }

    Task<std::string> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload) override {
        // The id becomes part of the path, hence the encoding. A missing payload gives an empty
        // body.
        return Send(session, {"POST", Protocol::kRpcPath + Text::PercentEncode(id), payload.value_or("")});
    }

    std::shared_ptr<GameSocket> CreateSocket() override { return Detail::MakeSocket(_endpoint); }

private:
    Task<std::string> Send(const SessionPtr& session, Call call) const {
        return SendSignedAsync(_endpoint, session, std::move(call));
    }

    Endpoint _endpoint;
};

}  // namespace

// The session must not be null; SendSignedAsync checks that before it calls this.
Task<> Detail::FreshenAsync(Endpoint endpoint, SessionPtr session) {
    if (!session->ExpiresWithin(kRefreshSeconds)) co_return;
    const SessionPtr fresh = co_await ObtainSessionAsync(
        endpoint, {"POST", Protocol::kRefreshPath, Json::Write(Protocol::RefreshRequest{session->RefreshToken})});
    // The refresh grant speaks for itself, not for the sign-in, so the old flag is carried over
    // before the whole session is overwritten.
    fresh->Created = session->Created;
    *session = *fresh;
}

std::shared_ptr<GameClient> GameClient::Create(const std::string& scheme, const std::string& host, int port,
                                               const std::string& serverKey) {
    // A bare IPv6 address needs brackets, or its colons would run into the port's: "::1" with port
    // 80 gives "[::1]:80". One that already has them is left alone.
    const bool bareIpv6 = Text::Contains(host, ":") && !host.starts_with('[');
    const bool oneHost = host.find_first_of("/?#") == std::string::npos;
    const std::string baseUrl = scheme + "://" + (bareIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
    return std::make_shared<HttpGameClient>(Endpoint{oneHost ? baseUrl : "", serverKey});
}

}  // namespace Devaze::Platform
