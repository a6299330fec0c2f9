#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/link/Http.h"

/// The game-server client package: all that the app knows of the protocol in docs/protocol.md.
///
/// Every task ends on the main thread in a later `Scheduler::RunDue`, has a time-out, and is never tried again. It
/// fails with an `ApiError` when the server refused, else with a `TransportError` or a `TimeoutError`, whose texts
/// never hold the words "not found". A client or socket may be dropped at any moment: its tasks still end.
namespace Devaze::Platform {

/// A refusal in the protocol's own words. The message is the server's, and may be empty.
class ApiError : public Error {
public:
    ApiError(int64_t statusCode, const std::string& message) : Error(message, "ApiError"), _statusCode(statusCode) {}

    int64_t StatusCode() const { return _statusCode; }

private:
    int64_t _statusCode;
};

/// One sign-in. The client refreshes its tokens in place when it is used in its last minute or later.
struct Session {
    std::string UserId;
    std::string Username;
    bool Created = false;  ///< this sign-in created the account
    std::string Token;
    std::string RefreshToken;
    double ExpiresAt = 0;  ///< on `Clock::Real`, so the device's date does not matter

    bool ExpiresWithin(double seconds) const { return Clock::Real() + seconds >= ExpiresAt; }
};
using SessionPtr = std::shared_ptr<Session>;

/// A way into an account.
struct Login {
    std::string Kind;
    std::string Id;  ///< the device id, the e-mail address or the provider's token
    std::string Password;

    static Login Device(std::string deviceId) { return {"device", std::move(deviceId)}; }
    static Login Email(std::string email, std::string password) {
        return {"email", std::move(email), std::move(password)};
    }
    static Login Google(std::string token) { return {"google", std::move(token)}; }
    static Login Apple(std::string token) { return {"apple", std::move(token)}; }
};

/// What the account does not have is empty.
struct AccountDetails {
    std::string UserId;
    std::string Username;
    std::string Email;
    std::string GoogleId;
    std::string AppleId;
    std::string Wallet;  ///< JSON text
};

struct MatchMessage {
    std::string MatchId;
    int64_t OpCode = 0;
    std::string Data;
};

struct ServerNotification {
    int Code = 0;
    std::string Subject;
    std::string Content;  ///< JSON text, or empty
};

using MatchMetadata = std::map<std::string, std::string>;

/// The realtime connection. It connects once. What is asked while it connects is held, and everything goes out in the
/// order it was asked for. Whatever is pending when it closes fails. Dropping it closes it without an event.
class GameSocket {
public:
    /// A frame handles what came, in order, up to this many messages and this many bytes of them, and leaves the rest
    /// for the next frames. At the table a chat line, a reaction or a state costs some 20 µs, so a full share takes
    /// about 6 ms of a frame, while a busy table sends a few a frame; 20,000 that waited are read in 1.3 s at 60 frames
    /// a second. The bytes hold the share to one message when each is as large as the wire allows.
    static constexpr int kMessagesPerFrame = 256;
    static constexpr size_t kBytesPerFrame = kMaxMessageBytes;

    virtual ~GameSocket() = default;

    Event<MatchMessage> MatchMessageReceived;
    Event<ServerNotification> NotificationReceived;
    /// A message that could not be read, or a refusal that answers no request. The socket stays open.
    Event<std::string> ErrorReceived;
    /// With the reason, once, when a socket that had connected is closed by either side or falls silent. When the
    /// server closes it, this comes after every message that came before.
    Event<std::string> Closed;

    virtual Task<> ConnectAsync(SessionPtr session, bool appearOnline, double timeoutSeconds, std::string language) = 0;
    virtual bool IsConnecting() const = 0;
    virtual bool IsConnected() const = 0;
    /// Never fails. The flags drop at once; `Closed` and the failures of what was pending come just before it ends.
    virtual Task<> CloseAsync() = 0;

    /// Gives the id of the match joined. Empty metadata is not sent.
    virtual Task<std::string> JoinMatchAsync(std::string matchId, MatchMetadata metadata = {}) = 0;
    virtual Task<> LeaveMatchAsync(std::string matchId) = 0;
    /// Ends when the message has been handed to the wire; the server does not confirm it.
    virtual Task<> SendMatchMessageAsync(std::string matchId, int64_t opCode, std::string data) = 0;
    /// Calls a procedure over the socket and gives its reply.
    virtual Task<std::string> RpcAsync(std::string id, std::optional<std::string> payload = std::nullopt) = 0;
};

/// Accounts and procedures of one server. With a null session an operation fails and sends nothing.
class GameClient {
public:
    /// `scheme` is "http" or "https". It sends nothing yet; an unusable address fails each operation.
    static std::shared_ptr<GameClient> Create(const std::string& scheme, const std::string& host, int port,
                                              const std::string& serverKey);
    virtual ~GameClient() = default;

    /// Signs in. With `create`, an unknown login makes a new account, named `username` or, when empty, by the server.
    virtual Task<SessionPtr> AuthenticateAsync(Login login, bool create, std::string username = {}) = 0;
    virtual Task<> LinkAsync(SessionPtr session, Login login) = 0;
    virtual Task<> UnlinkAsync(SessionPtr session, Login login) = 0;
    virtual Task<AccountDetails> GetAccountAsync(SessionPtr session) = 0;
    virtual Task<> DeleteAccountAsync(SessionPtr session) = 0;

    /// Calls a procedure with a JSON text, sent byte for byte, and gives the reply's JSON text.
    virtual Task<std::string> RpcAsync(SessionPtr session, std::string id,
                                       std::optional<std::string> payload = std::nullopt) = 0;

    virtual std::shared_ptr<GameSocket> CreateSocket() = 0;
};

}  // namespace Devaze::Platform
