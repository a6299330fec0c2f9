/*
 * Holds one realtime connection to a game server. Requests get a numeric id, and `_pending` keeps
 * the answer under that id until a reply, a timeout or the end of the connection settles it. What
 * callers send before the server has accepted the hello waits in `_held`. Incoming text goes
 * through `Arrived`, `Handle`, `Receive` and `Dispatch`, and what exceeds a frame's share queues
 * in `_waiting`. Endings go through `Shut`, which clears this state and returns the news, so that
 * it can be told last.
 */
#include <deque>
#include <vector>

#include "platform/core/Text.h"
#include "platform/link/Callbacks.h"
#include "platform/link/Endpoint.h"
#include "platform/link/Protocol.h"
#include "platform/link/Wire.h"

namespace Devaze::Platform {
namespace {

using namespace Protocol;

/// A ping goes out this often, and a whole interval of silence after one means that the connection is dead.
constexpr double kHeartbeatSeconds = 10;
// `_lastId` starts here, so the first message from `Send` gets 2 and no reply to it can be taken
// for the answer to the hello.
constexpr int64_t kHelloId = 1;
constexpr const char* kNotConnected = "Sem conexão com o servidor";
constexpr const char* kClosedHere = "A conexão foi encerrada";

using Answer = Promise<std::string>;

template <class Failure>
Task<std::string> FailLaterAsync(Failure failure) {
    co_await NextFrame();
    throw std::move(failure);
}

Task<> ResolveLaterAsync(Answer answer) {
    co_await NextFrame();
    answer.Resolve("");
}

// `Expect` silences the failure of the task it gives out. Awaiting that task in a new coroutine
// gives the caller one that still reports it; `EndOfAsync` and `MatchIdOfAsync` do this too.
Task<std::string> BodyOfAsync(Task<std::string> answer) {
    co_return co_await answer;
}

Task<> EndOfAsync(Task<std::string> answer) {
    co_await answer;
}

Task<std::string> MatchIdOfAsync(Task<std::string> answer) {
    const auto joined = Json::TryRead<MatchRef>(co_await answer);
    if (!joined || joined->matchId.empty()) throw TransportError(Detail::kForeignReply);
    co_return joined->matchId;
}

/// The news that a socket has closed. It stands apart from the socket, which any of those it tells may destroy.
struct Farewell {
    std::exception_ptr failure;
    std::vector<Answer> unanswered;
    std::weak_ptr<GameSocket> socket;  ///< none when it had not connected

    // Rejecting an answer may destroy the socket, so it is looked up only afterwards. While
    // `Closed` is raised, `alive` keeps it in existence.
    void Tell() const {
        for (const Answer& answer : unanswered) answer.Reject(failure);
        if (const auto alive = socket.lock()) alive->Closed.Raise(MessageOf(failure));
    }
};

Task<> TellLaterAsync(Farewell farewell) {
    co_await NextFrame();
    farewell.Tell();
}

/// Raising an event or settling an answer may destroy the socket, so each is the last thing its method does.
class ChannelSocket final : public GameSocket, public std::enable_shared_from_this<ChannelSocket> {
public:
    explicit ChannelSocket(Detail::Endpoint endpoint)
        : _endpoint(std::move(endpoint)), _polling(Scheduler::Polling().Subscribe([this] { HandleWaiting(); })) {}
    ~ChannelSocket() override {
        // Here `weak_from_this` has already expired, so `Closed` is not raised. The open answers
        // are rejected a frame later, from a farewell that no longer needs the socket.
        if (!_pending.empty()) TellLaterAsync(Shut(kClosedHere));
    }

    Task<> ConnectAsync(SessionPtr session, bool appearOnline, double timeoutSeconds, std::string language) override {
        // The checks come before any change of state, so a call refused for its session or address
        // leaves the socket new, and it can be tried again.
        const auto url = Url::Parse(_endpoint.baseUrl + kSocketPath);
        if (!session) return EndOfAsync(FailLaterAsync(Error(Detail::kNoSession)));
        if (!url) return EndOfAsync(FailLaterAsync(Error("Endereço inválido")));
        if (_state != State::New) return EndOfAsync(FailLaterAsync(Error("Esta conexão já foi usada")));

        _state = State::Connecting;
        const auto connected = Expect(kHelloId);
        // The time covers freshening the session, opening the channel and the hello together.
        // Taking the answer out of `_pending` drops the timer with it.
        _pending[kHelloId].timer = Scheduler::After(timeoutSeconds, [this] {
            Shut(std::make_exception_ptr(TimeoutError("O servidor demorou demais para aceitar a conexão"))).Tell();
        });

        _freshening = Detail::FreshenAsync(_endpoint, session);
        _freshening.IgnoreFailure();
        // May run long after this call, so it copies what it needs. It reads the token only then,
        // and so sends the one that freshening left in the session.
        const auto open = [=, this] {
            if (const auto failure = _freshening.Failure()) return Shut(failure).Tell();
            Open(*url, {session->Token, appearOnline, language});
        };
        if (_freshening.IsDone()) {
            open();
        } else {
            // `Shut` resets this, so a session that finishes freshening after a timeout no longer
            // opens a channel.
            _refreshing = _freshening.OnEnd(open);
        }
        return EndOfAsync(connected);
    }

    bool IsConnecting() const override { return _state == State::Connecting; }
    bool IsConnected() const override { return _state == State::Connected; }

    // The socket is closed when this returns; only the news waits a frame. On a socket already
    // closed there is nothing left to tell.
    Task<> CloseAsync() override { return TellLaterAsync(Shut(kClosedHere)); }

    Task<std::string> JoinMatchAsync(std::string matchId, MatchMetadata metadata) override {
        const MatchRef join{std::move(matchId), metadata.empty() ? std::nullopt : std::optional(std::move(metadata))};
        return MatchIdOfAsync(Send(Type::kJoin, Json::Write(join), true));
    }

    Task<> LeaveMatchAsync(std::string matchId) override {
        return EndOfAsync(Send(Type::kLeave, Json::Write(MatchRef{std::move(matchId)}), true));
    }

    Task<> SendMatchMessageAsync(std::string matchId, int64_t opCode, std::string data) override {
        return EndOfAsync(
            Send(Type::kMatch, Json::Write(MatchData{std::move(matchId), opCode, std::move(data)}), false));
    }

    Task<std::string> RpcAsync(std::string id, std::optional<std::string> payload) override {
        return BodyOfAsync(Send(Type::kRpc, Json::Write(SocketCall{std::move(id), std::move(payload)}), true));
    }

private:
    enum class State { New, Connecting, Connected, Closed };

    struct Pending {
        Answer answer;
        Subscription timer;
    };

    struct Outgoing {
        int64_t id;
        std::string text;
        bool wantsAnswer;
    };

    /// What this frame has handled of what came.
    struct Share {
        int messages = 0;
        size_t bytes = 0;
    };

    Task<std::string> Expect(int64_t id) {
        auto task = _pending[id].answer.GetTask();
        task.IgnoreFailure();  // the task handed to the caller reports it
        return task;
    }

    // Even a message refused below uses up an id, so ids may skip but do not repeat. Only a
    // message that wants an answer carries its id to the server.
    Task<std::string> Send(const char* type, const std::string& body, bool wantsAnswer) {
        const int64_t id = ++_lastId;
        Outgoing message{id, Wrap(type, body, wantsAnswer ? std::optional(id) : std::nullopt), wantsAnswer};
        if (!IsConnected() && !IsConnecting()) return FailLaterAsync(TransportError(kNotConnected));
        // The server would drop the whole connection over either of these.
        if (message.text.size() > kMaxMessageBytes) return FailLaterAsync(TransportError(Detail::kTooLarge));
        if (!Text::IsValid(message.text)) return FailLaterAsync(TransportError("Mensagem com texto inválido"));

        // The entry must exist before `Transmit`, which drops a message without one.
        const auto answer = Expect(id);
        if (IsConnected()) {
            Transmit(std::move(message));
        } else {
            // No request timer runs yet, since `Transmit` starts it. Until then the time limit of
            // the hello applies: its `Shut` rejects held messages as well.
            _held.push_back(std::move(message));
        }
        return answer;
    }

    void Transmit(Outgoing message) {
        const int64_t id = message.id;
        if (!_pending.contains(id)) return;  // a faulty server answered it while it was held
        _channel->Send(std::move(message.text));
        if (!message.wantsAnswer) {
            // Handed over: it has succeeded, even if the socket closes before the caller hears so.
            ResolveLaterAsync(*Take(id));
            return;
        }
        // The timer lives in the entry it takes, so the entry is still there when it fires and
        // `Take` needs no check. A reply that comes later finds nothing and is dropped.
        _pending[id].timer = Scheduler::After(Detail::kRequestSeconds, [this, id] {
            Take(id)->Reject(std::make_exception_ptr(TimeoutError("O servidor demorou demais para responder")));
        });
    }

    std::optional<Answer> Take(int64_t id) {
        auto entry = _pending.extract(id);
        return entry ? std::optional(entry.mapped().answer) : std::nullopt;
    }

    // The `opened` handler uses `_channel`, so the wire must not call it before `OpenChannel` has
    // returned.
    void Open(const Url& url, const Hello& hello) {
        _channel = Wire::OpenChannel(
            url, {.opened = [this, hello] { _channel->Send(Wrap(Type::kHello, Json::Write(hello), kHelloId)); },
                  .received = [this](const std::string& text) { Arrived(text); },
                  .closed = [this](const std::string& reason) { HungUp(reason); }});
    }

    void Arrived(const std::string& text) {
        _pingUnanswered = false;  // the server lives, however long its message waits here
        if (_waiting.empty() && HasRoomFor(text)) return Handle(text);
        _waiting.push_back(text);
    }

    void HungUp(const std::string& reason) {
        if (_waiting.empty()) return Shut(reason).Tell();
        _hungUp = reason;  // told once what came before it has been handled
    }

    // The first message of a frame passes whatever its size. Without that, one larger than
    // `kBytesPerFrame` would block the queue for good.
    bool HasRoomFor(const std::string& text) const {
        return _share.messages == 0 ||
               (_share.messages < kMessagesPerFrame && _share.bytes + text.size() <= kBytesPerFrame);
    }

    /// Counts the message in this frame's share and reads it. The socket may be gone afterwards.
    void Handle(const std::string& text) {
        // It runs with the timers of this scheduler run, which come after the network has handed over what came.
        if (_share.messages == 0) _shareEnds = Scheduler::After(0, [this] { _share = {}; });
        ++_share.messages;
        _share.bytes += text.size();
        Receive(text);
    }

    /// At the start of a frame: the oldest of what waits, as much as the share allows.
    void HandleWaiting() {
        const auto alive = weak_from_this();
        while (!_waiting.empty() && HasRoomFor(_waiting.front())) {
            // Taken out of the queue first, because handling it may call `Shut`, which clears
            // `_waiting`.
            const std::string text = std::move(_waiting.front());
            _waiting.pop_front();
            Handle(text);
            if (alive.expired()) return;
        }
        if (_waiting.empty() && _hungUp) Shut(*std::exchange(_hungUp, std::nullopt)).Tell();
    }

    void BecomeConnected() {
        _state = State::Connected;
        // Held messages go out in the order of the calls, and before the hello's answer is
        // resolved, so they precede whatever the caller sends on hearing of it.
        for (Outgoing& message : std::exchange(_held, {})) Transmit(std::move(message));
        AwaitHeartbeat();
    }

    void AwaitHeartbeat() {
        _heartbeat = Scheduler::After(kHeartbeatSeconds, [this] {
            // If the server falls silent once connected, the timer sends a ping at 10 seconds and
            // closes the socket at 20. Any message in between clears the flag, not only a reply to
            // the ping.
            if (std::exchange(_pingUnanswered, true)) return Shut("O servidor parou de responder").Tell();
            _channel->Send(Wrap(Type::kPing));
            AwaitHeartbeat();
        });
    }

    void Receive(const std::string& text) {
        try {
            Dispatch(Json::Read<Envelope>(text));
        } catch (const Error&) {
            ErrorReceived.Raise("Mensagem ilegível do servidor");
        }
    }

    void Dispatch(const Envelope& message) {
        if (message.type == Type::kMatch) {
            auto data = Json::Read<MatchData>(message.body.text);
            MatchMessageReceived.Raise({std::move(data.matchId), data.op, std::move(data.data)});
        } else if (message.type == Type::kNotice) {
            const auto notice = Json::Read<Notice>(message.body.text);
            NotificationReceived.Raise({notice.code, notice.subject, notice.content});
        } else if (message.type == Type::kOk && message.id) {
            const auto answer = Take(*message.id);
            // A second ok for the hello finds no entry, so the socket cannot become connected
            // twice.
            if (answer && message.id == kHelloId) BecomeConnected();
            if (answer) answer->Resolve(message.body.text);
        } else if (message.type == Type::kError) {
            Refused(message.id, Json::Read<Failure>(message.body.text));
        }
    }

    // A refusal without an id belongs to no request and becomes an event. A refused hello closes
    // the socket, which fails the held messages too; any other fails only its own request.
    void Refused(std::optional<int64_t> id, const Failure& refusal) {
        if (!id) return ErrorReceived.Raise(refusal.message);
        const auto failure = std::make_exception_ptr(ApiError(refusal.status, refusal.message));
        if (id == kHelloId && IsConnecting()) return Shut(failure).Tell();
        if (const auto answer = Take(*id)) answer->Reject(failure);
    }

    Farewell Shut(const std::string& reason) { return Shut(std::make_exception_ptr(TransportError(reason))); }

    // Tells nobody itself. `Closed` is due only if the socket was connected, so a failed attempt
    // is reported through its task alone. A second call returns an empty farewell.
    Farewell Shut(std::exception_ptr failure) {
        Farewell farewell{std::move(failure)};
        if (std::exchange(_state, State::Closed) == State::Connected) farewell.socket = weak_from_this();
        for (const auto& [id, pending] : std::exchange(_pending, {})) farewell.unanswered.push_back(pending.answer);
        _held.clear();
        _waiting.clear();
        _hungUp.reset();
        _refreshing.Reset();
        _heartbeat.Reset();
        _channel.reset();
        return farewell;
    }

    Detail::Endpoint _endpoint;
    State _state = State::New;
    std::unique_ptr<Wire::Channel> _channel;
    std::map<int64_t, Pending> _pending;
    std::vector<Outgoing> _held;
    int64_t _lastId = kHelloId;
    bool _pingUnanswered = false;
    Task<> _freshening;  // held here: a task that its own handler captured would never be freed
    Subscription _refreshing;
    Subscription _heartbeat;
    std::deque<std::string> _waiting;  // came, in order, beyond the share of the frames so far
    std::optional<std::string> _hungUp;
    Share _share;
    Subscription _shareEnds;
    Subscription _polling;
};

}  // namespace

// `weak_from_this` works only for a socket that a shared pointer owns; without one, `Closed` would
// not be raised.
std::shared_ptr<GameSocket> Detail::MakeSocket(Endpoint endpoint) {
    return std::make_shared<ChannelSocket>(std::move(endpoint));
}

}  // namespace Devaze::Platform
