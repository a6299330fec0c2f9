/*
 * Keeps the realtime connections and turns their messages into calls on the server. A new socket
 * belongs to nobody until its first message, a hello with a valid token, ties it to a player;
 * after that, messages are served by type. Callbacks and replies hold the socket's id rather than
 * its connection, so whatever arrives late finds nothing and is dropped.
 */
#include "devserver/core/Sockets.h"

#include <algorithm>

#include "devserver/Server.h"
#include "platform/link/Protocol.h"

namespace Devaze::DevServer {
namespace {

using namespace Protocol;

// A refused hello does not restart this deadline: the socket may try again, but within the same 60
// seconds.
constexpr double kHelloSeconds = 60;

}  // namespace

// The handlers are set before the peer moves into the map. They capture only the hub and the id,
// so they do not depend on where the connection is stored.
void SocketHub::Accept(std::unique_ptr<Service::Peer> peer) {
    const SocketId socket = ++_lastId;
    peer->Handlers->received = [this, socket](const std::string& text) { Receive(socket, text); };
    peer->Handlers->closed = [this, socket](const std::string&) { Close(socket); };
    _connections[socket] = {.peer = std::move(peer),
                            .helloDeadline = Scheduler::After(kHelloSeconds, [this, socket] { Close(socket); })};
}

// One visible socket is enough; a player whose sockets all said hello with `online` false counts
// as offline.
bool SocketHub::IsOnline(const std::string& userId) const {
    return std::ranges::any_of(
        _connections, [&](const auto& entry) { return entry.second.appearsOnline && entry.second.userId == userId; });
}

void SocketHub::Drop(const std::string& userId) {
    for (auto next = _connections.begin(); next != _connections.end();) {
        // Steps on before `Close` erases this entry, which would invalidate an iterator still
        // pointing at it.
        const auto& [socket, connection] = *next++;
        if (connection.userId == userId) Close(socket);
    }
}

void SocketHub::Notify(const std::string& userId, int code, const std::string& subject, const std::string& content) {
    SendText(userId, Wrap(Type::kNotice, Json::Write(Notice{code, subject, content})));
}

// `data` is taken by value so that `Tamper` changes this copy and not the sender's.
void SocketHub::SendMatchMessage(SocketId socket, const std::string& matchId, int64_t op, std::string data) {
    if (_server.Controls.Tamper) _server.Controls.Tamper("", data);
    Send(socket, Wrap(Type::kMatch, Json::Write(MatchData{matchId, op, data})));
}

void SocketHub::SendText(const std::string& userId, const std::string& text) {
    for (const auto& [socket, connection] : _connections) {
        // Sockets still waiting for their hello have an empty user id, so without the first test a
        // text for "" would reach them.
        if (!userId.empty() && connection.userId == userId) connection.peer->Send(text);
    }
}

void SocketHub::Receive(SocketId socket, const std::string& text) {
    const std::string userId = _connections.at(socket).userId;
    // Declared outside the `try` so that a refusal can be answered under the request's id. If the
    // text itself is refused, the envelope is still blank and so is the id.
    Envelope message;
    try {
        message = ReadPayload<Envelope>(text);
        if (userId.empty()) {
            Greet(socket, message);
        } else {
            Serve(socket, userId, message);
        }
    } catch (const Refusal& refusal) {
        ReplyTo(socket, message)(Refuse({refusal.Status(), refusal.what()}));
    }
    // Reached after a refusal as well, since the message may have changed a match before it was
    // refused.
    _server.Matches.Flush();
}

void SocketHub::Greet(SocketId socket, const Envelope& message) {
    if (message.type != Type::kHello) throw Refusal("Say hello first.", 401);
    const auto hello = ReadPayload<Hello>(message.body.text);
    // Checked before `Answer`, so a bad token is refused by `Receive` and never meets the test
    // controls.
    const std::string userId = _server.Sessions.OwnerOf(hello.token).id;
    // The socket is tied to the player only when the call is carried out. If a test control
    // answers "connect" instead, the socket stays anonymous and its deadline keeps running.
    const auto greet = [&] {
        Connection& connection = _connections.at(socket);
        connection.userId = userId;
        connection.appearsOnline = hello.online;
        connection.helloDeadline.Reset();
        return HttpResponse();
    };
    _server.Answer({"connect", userId}, greet, ReplyTo(socket, message));
}

void SocketHub::Serve(SocketId socket, const std::string& userId, const Envelope& message) {
    Account& account = _server.Accounts.Get(userId);
    _server.Accounts.Touch(account);
    const std::string& body = message.body.text;
    // Sends a request through `Answer` under a name, which is what the test controls match, and
    // wraps the handler's text in a 200.
    const auto answer = [&](const std::string& name, const std::string& payload, const auto& handle) {
        _server.Answer({name, userId, payload}, [&] { return HttpResponse{200, handle()}; }, ReplyTo(socket, message));
    };

    if (message.type == Type::kPing) {
        Send(socket, Wrap(Type::kPong));
    } else if (message.type == Type::kMatch) {
        const auto data = ReadPayload<MatchData>(body);
        // Noted before delivery, so a message that the match refuses is still recorded. Match
        // messages get no reply when they succeed.
        _server.Controls.Note({userId, data.matchId, data.op, data.data});
        _server.Matches.Deliver(data.matchId, account, data.op, data.data);
    } else if (message.type == Type::kJoin) {
        answer("join", body, [&] {
            const auto join = ReadPayload<MatchRef>(body);
            _server.Matches.Join(join.matchId, account, socket, join.metadata.value_or(Metadata()));
            return Json::Write(MatchRef{join.matchId});
        });
    } else if (message.type == Type::kLeave) {
        answer("leave", body, [&] {
            _server.Matches.Leave(ReadPayload<MatchRef>(body).matchId, userId, socket);
            return std::string();
        });
    } else if (message.type == Type::kRpc) {
        // Read before `answer`, unlike the bodies of join and leave, because the procedure's name
        // is also the name of the call.
        const auto call = ReadPayload<SocketCall>(body);
        const std::string payload = call.payload.value_or("");
        answer(call.procedure, payload, [&] { return _server.Call(account, call.procedure, payload); });
    } else {
        throw Refusal("Unknown type of message.");
    }
}

// Copies the id out of the request, because a held or delayed answer may be sent long after the
// envelope is gone.
Service::Respond SocketHub::ReplyTo(SocketId socket, const Envelope& request) {
    return [this, socket, id = request.id](const HttpResponse& response) {
        if (response.Succeeded()) return Send(socket, Wrap(Type::kOk, response.body, id));
        // When no failure can be read from the response, its own status and body make one: a 404
        // with "No such page." becomes code 404 with that text.
        const Failure failure = FailureIn(response).value_or(Failure{response.status, response.body});
        Send(socket, Wrap(Type::kError, Json::Write(failure), id));
    };
}

void SocketHub::Send(SocketId socket, std::string text) {
    if (const auto found = _connections.find(socket); found != _connections.end()) {
        found->second.peer->Send(std::move(text));
    }
}

// The connection goes first, so anything a match sends to this socket while handling the
// disconnect is dropped, and `IsOnline` no longer counts it.
void SocketHub::Close(SocketId socket) {
    _connections.erase(socket);
    _server.Matches.Disconnect(socket);
}

}  // namespace Devaze::DevServer
