/*
 * Opens, replaces and closes the socket and passes on what arrives. Listen ties a socket to
 * Receive, which parks game states in their HeldMatch and raises reactions, chat and errors at
 * once. Pump then delivers the parked states once per frame, so several states that arrive between
 * two frames reach the handlers as one, the newest.
 */
#include <utility>

#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/core/Json.h"
#include "platform/link/GameClient.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

// A longer gap between two calls of Pump counts as time away.
constexpr double ResumeGapSeconds = 3;
constexpr double kConnectSeconds = 30;

// The socket is taken by value, so the coroutine keeps it alive until the close has ended. A
// failed close is ignored.
Task<> CloseQuietlyAsync(std::shared_ptr<GameSocket> socket) {
    co_await socket->CloseAsync().Settled();
}

/// Raises the event with the record in the text. A text that does not read is dropped.
template <class Record>
void ReadAndRaise(const Event<Record>& event, const std::string& text) {
    if (!event.HasHandlers()) return;
    if (const auto record = Json::TryRead<Record>(text)) event.Raise(*record);
}

template <class View>
void Deliver(HeldMatch& match, const Event<View>& event) {
    // Taken out before any handler runs, so each state is delivered at most once, and one that
    // arrives meanwhile is kept for the next frame. A text that cannot be read is gone too.
    const auto text = std::exchange(match.pending, std::nullopt);
    if (!text) return;
    // A view with its own Parse is read by it, the others by Json::TryRead.
    if constexpr (requires { View::Parse(*text); }) {
        if (const auto view = View::Parse(*text)) event.Raise(*view);
    } else {
        ReadAndRaise(event, *text);
    }
}

}  // namespace

void PokerClient::Pump() {
    const auto self = shared_from_this();  // a handler may drop the client
    const double now = Clock::Real();
    const double gap = now - _lastPump.value_or(now);
    // The first call has a gap of 0. Later, a gap of 5 seconds leads to a ping and one of 25 to a
    // new socket, if a match is held.
    if (gap > ResumeGapSeconds) ResumeAsync(gap);
    _lastPump = now;
    // States that arrive during a recovery stay parked and are delivered in the first frame after
    // it.
    if (_resuming) return;

    Deliver(_poker, StateReceived);
    Deliver(_blackjack, BlackjackStateReceived);
    Deliver(_truco, TrucoStateReceived);
    Deliver(_coringa, CoringaStateReceived);
}

void PokerClient::Receive(const MatchMessage& message) {
    switch (message.OpCode) {
        case Op::State: _poker.Offer(message.Data); break;
        case Op::BjState: _blackjack.Offer(message.Data); break;
        case Op::TrucoState: _truco.Offer(message.Data); break;
        case Op::CoringaState: _coringa.Offer(message.Data); break;
        case Op::ReactionBcast: ReadAndRaise(ReactionReceived, message.Data); break;
        case Op::ChatBcast: ReadAndRaise(ChatReceived, message.Data); break;
        case Op::ChatError: ReadAndRaise(ChatErrorReceived, message.Data); break;
        case Op::Error:
            if (const auto error = Json::TryRead<ErrorDto>(message.Data)) ErrorReceived.Raise(error->message);
            break;
        default: break;
    }
}

void PokerClient::Notify(const ServerNotification& notification) {
    // A content that cannot be read becomes an empty record, so the code and the subject still get
    // through.
    const NoticeDto content = Json::TryRead<NoticeDto>(notification.Content).value_or(NoticeDto());
    Notified.Raise(notification.Code, notification.Subject, content);
}

void PokerClient::ClearPending() {
    for (HeldMatch* match : Matches()) match->pending.reset();
}

Task<> PokerClient::OpenSocketAsync() {
    const auto self = shared_from_this();
    // _socket is emptied before the close begins, so the old socket no longer matches in Listen
    // and its closing is not taken for a lost connection.
    if (auto replaced = std::exchange(_socket, nullptr)) CloseQuietlyAsync(std::move(replaced));
    ClearPending();
    // LeaveAsync may have set this. Left on, it would keep a later drop of the new socket from
    // being recovered.
    _closing = false;

    const auto socket = Server().CreateSocket();
    Listen(*socket);
    // Set before the wait, because the handlers accept states only from the current socket, and
    // EnsureSocketAsync must see that one is connecting.
    _socket = socket;
    co_await socket->ConnectAsync(_session, true, kConnectSeconds, "en");
}

/// A socket that has been replaced may still report errors and notices, but feeds no state and starts no recovery.
void PokerClient::Listen(GameSocket& socket) {
    // The client owns the socket and the socket owns these handlers, so a strong pointer would
    // keep both alive for good. The source pointer is only compared, never followed.
    const auto weak = weak_from_this();
    socket.MatchMessageReceived.Add([weak, source = &socket](const MatchMessage& message) {
        const auto self = weak.lock();
        if (self && self->_socket.get() == source) self->Receive(message);
    });
    socket.NotificationReceived.Add([weak](const ServerNotification& notification) {
        if (const auto self = weak.lock()) self->Notify(notification);
    });
    socket.ErrorReceived.Add([weak](const std::string& message) {
        if (const auto self = weak.lock()) self->Status("Erro de conexão: " + message);
    });
    socket.Closed.Add([weak, source = &socket](const std::string&) {
        const auto self = weak.lock();
        if (self && self->_socket.get() == source) self->OnSocketClosed();
    });
}

Task<> PokerClient::EnsureSocketAsync() {
    const auto self = shared_from_this();
    // A socket that is still connecting is enough, since opening another would replace it. The
    // call does not wait for that connection to be ready.
    if (!_session || (_socket && (_socket->IsConnected() || _socket->IsConnecting()))) co_return;
    Status("Reconectando...");
    co_await OpenSocketAsync();
}

Task<> PokerClient::LeaveAsync() {
    // A copy, because another operation may replace _socket during the waits below.
    const auto socket = _socket;
    if (!socket) co_return;
    _closing = true;
    // Copied before the loop clears the ids. Only the poker table is told of the leave, and that
    // must happen while the socket is still open.
    const std::string table = _poker.id;
    for (HeldMatch* match : Matches()) {
        match->NoteLeave();
        match->id.clear();
    }
    if (!table.empty()) co_await socket->LeaveMatchAsync(table).Settled();
    co_await CloseQuietlyAsync(socket);
}

}  // namespace Devaze::Net
