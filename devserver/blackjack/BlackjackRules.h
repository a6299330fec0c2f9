#pragma once

#include <string>
#include <string_view>

#include "devserver/poker/rules/Cards.h"
#include "net/records/BlackjackRecords.h"

/// Blackjack pays 3 to 2, the dealer stands on any 17, and a seat may split once.
namespace Devaze::DevServer::BlackjackRules {

using Net::BjHandDto;
using Net::BjLegalDto;
using Net::BjSeatDto;

inline constexpr int kDealerStands = 17;

struct Total {
    int Points = 0;
    bool Soft = false;  ///< an ace counts as 11
};

Total TotalOf(const Cards& cards);
bool IsNatural(const Cards& cards);

/// Adds the card and counts the hand again. At 21 or more the hand is over.
void AddCard(BjHandDto& hand, std::string card);
/// The plays open to the seat's active hand, whatever they cost.
BjLegalDto LegalFor(const BjSeatDto& seat);
/// Gives a finished hand its result and its payout, the stake included.
void Settle(BjHandDto& hand, const Cards& dealer);

/// "hit" or "stand".
std::string_view BotPlay(const BjHandDto& hand, const std::string& dealerUpCard);

}  // namespace Devaze::DevServer::BlackjackRules
