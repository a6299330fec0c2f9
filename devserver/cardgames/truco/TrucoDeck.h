#pragma once

#include "devserver/core/Basics.h"
#include "net/records/TrucoRecords.h"

namespace Devaze::DevServer {

class SeededRandom;

using TrucoHand = std::vector<TrucoCardDto>;

/// Cards that are not left to chance, written as "4c 7h As". The deck supplies whatever is missing.
struct FixedTrucoDeal {
    std::vector<std::string> Hands;  ///< by seat
    std::string Vira;
};

struct TrucoDeal {
    std::vector<TrucoHand> Hands;
    TrucoCardDto Vira;  ///< paulista only
};

namespace TrucoDeck {

/// Strengths: a plain card's is its rank, from 0 for a four; the manilhas follow.
inline constexpr int kQueen = 4, kAce = 7, kTwo = 8, kThree = 9, kManilha = 10, kZap = 13;

TrucoDeal Deal(const std::string& variant, int players, const FixedTrucoDeal& fixed, SeededRandom& dice);
/// Without a vira, the manilhas are mineiro's.
int Strength(const TrucoCardDto& card, const TrucoCardDto& vira);

}  // namespace TrucoDeck
}  // namespace Devaze::DevServer
