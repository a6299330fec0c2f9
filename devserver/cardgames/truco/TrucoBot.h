#pragma once

#include "devserver/cardgames/truco/TrucoGame.h"

namespace Devaze::DevServer::TrucoBot {

/// A legal move for a seat that may move, from its own cards and the table. Only a daring bot raises: a person whose
/// time ran out is not made to.
TrucoMove Move(const TrucoGame& game, int seat, bool daring, SeededRandom& dice);
/// The partner signal that tells of the seat's best card.
std::string Signal(const TrucoGame& game, int seat);
bool IsSignal(const std::string& reactionId);

}  // namespace Devaze::DevServer::TrucoBot
