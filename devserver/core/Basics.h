#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Lists.h"
#include "platform/core/Text.h"

namespace Devaze::Net {}

namespace Devaze::DevServer {

using namespace Net;
using namespace Platform;

class Server;

/// Thrown to refuse a call, a join or a move. The player's app gets the text.
class Refusal : public Error {
public:
    /// The app ends its session on a 401.
    explicit Refusal(const std::string& text, int status = 400) : Error(text, "Refusal"), _status(status) {}

    int Status() const { return _status; }

private:
    int _status;
};

/// Reads what a client sent. No payload counts as `{}`, and one that does not read is refused.
template <class Request>
Request ReadPayload(std::string_view payload) {
    auto request = Json::TryRead<Request>(payload.empty() ? "{}" : payload);
    if (!request) throw Refusal("pedido inválido");
    return *std::move(request);
}

enum class Game { Holdem, Omaha, Blackjack, VideoPoker, Truco, Coringa };

/// How a hand or a whole match ended for one player.
struct Outcome {
    Game Played = Game::Holdem;
    bool Won = false;
    int Staked = 0;         ///< chips put in
    int Paid = 0;           ///< chips got back, the stake included
    int HandCategory = -1;  ///< of a poker hand that was shown, from 0 for a high card
    bool Tournament = false;
    int Place = 0;  ///< in a finished tournament
};

}  // namespace Devaze::DevServer
