/*
 * Turns the player's moves, chat and reactions into match messages. The public methods only choose
 * a match, an op code and a JSON payload; SendAsync alone checks the socket, the match and a
 * running recovery. A message that cannot go out is neither queued nor repeated: it is dropped,
 * with a status text unless the caller asked for quiet.
 */
#include "net/Payload.h"
#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/link/GameClient.h"

namespace Devaze::Net {

using namespace Platform;

Task<> PokerClient::SendAsync(const HeldMatch* match, int64_t opCode, std::string json, OnFailure onFailure) {
    // Without a socket or a match the call ends silently, even under OnFailure::Report.
    if (!_socket || !match->IsHeld()) co_return;
    // Until the match is joined again the server drops what it gets unseen; the state after the rejoin offers the move
    // again.
    if (_resuming) {
        if (onFailure == OnFailure::Report) Status("Falha ao enviar: reconectando");
        co_return;
    }
    // Callers need not await the task, so it must keep the client alive until the socket has
    // answered.
    const auto self = shared_from_this();
    // Settled turns a failure into a value, so the task ends normally even when nobody looks at
    // it.
    const auto failure = co_await _socket->SendMatchMessageAsync(match->id, opCode, std::move(json)).Settled();
    if (failure && onFailure == OnFailure::Report) Status("Falha ao enviar: " + MessageOf(failure));
}

// Not a coroutine: the JSON is written before the task is returned, so the reference need not
// outlive the call. The same goes for the string views taken by the methods below.
Task<> PokerClient::SendActionAsync(const ActionDto& action) {
    return SendAsync(&_poker, Op::Action, Json::Write(action));
}

Task<> PokerClient::SendRebuyAsync() {
    return SendAsync(&_poker, Op::Rebuy, "{}");
}

Task<> PokerClient::SendAddonAsync() {
    return SendAsync(&_poker, Op::Addon, "{}");
}

Task<> PokerClient::SendReactionAsync(std::string_view id) {
    return SendAsync(&_poker, Op::Reaction, Payload("id", id), OnFailure::KeepQuiet);
}

Task<> PokerClient::SendChatAsync(std::string_view text, bool blackjack) {
    const std::string payload = Payload("text", text);
    // A held Truco or Coringa match wins over the flag, in this order. With the flag set and no
    // blackjack match, the text is dropped and does not fall through to the poker table.
    if (_truco.IsHeld()) return SendAsync(&_truco, Op::ChatSend, payload);
    if (_coringa.IsHeld()) return SendAsync(&_coringa, Op::ChatSend, payload);
    if (blackjack) return SendAsync(&_blackjack, Op::ChatSend, payload);
    return SendAsync(&_poker, Op::ChatSend, payload, OnFailure::KeepQuiet);
}

Task<> PokerClient::BlackjackBetAsync(int amount) {
    return SendAsync(&_blackjack, Op::BjBet, Payload("amount", amount));
}

Task<> PokerClient::BlackjackInsuranceAsync(bool take) {
    return SendAsync(&_blackjack, Op::BjInsurance, Payload("take", take));
}

Task<> PokerClient::BlackjackActionAsync(std::string_view type) {
    return SendAsync(&_blackjack, Op::BjAction, Payload("type", type));
}

Task<> PokerClient::SendBlackjackReactionAsync(std::string_view id) {
    return SendAsync(&_blackjack, Op::Reaction, Payload("id", id));
}

Task<> PokerClient::TrucoPlayAsync(int index) {
    // Index 2 is sent as {"type":"play","i":2}.
    return SendAsync(&_truco, Op::TrucoAction, Payload("type", "play", "i", index));
}

Task<> PokerClient::TrucoActionAsync(std::string_view type) {
    return SendAsync(&_truco, Op::TrucoAction, Payload("type", type));
}

Task<> PokerClient::TrucoOnzeAsync(bool play) {
    // Here "play" is a key with a boolean, as in {"type":"onze","play":true}, whereas
    // TrucoPlayAsync uses it as the type.
    return SendAsync(&_truco, Op::TrucoAction, Payload("type", "onze", "play", play));
}

Task<> PokerClient::SendTrucoReactionAsync(std::string_view id) {
    return SendAsync(&_truco, Op::Reaction, Payload("id", id));
}

Task<> PokerClient::CoringaPlayAsync(int index, int color, bool last) {
    // All four keys go out on each play, for example {"type":"play","i":3,"color":1,"last":false}.
    return SendAsync(&_coringa, Op::CoringaAction, Payload("type", "play", "i", index, "color", color, "last", last));
}

Task<> PokerClient::CoringaActionAsync(std::string_view type) {
    return SendAsync(&_coringa, Op::CoringaAction, Payload("type", type));
}

Task<> PokerClient::SendCoringaReactionAsync(std::string_view id) {
    return SendAsync(&_coringa, Op::Reaction, Payload("id", id));
}

}  // namespace Devaze::Net
