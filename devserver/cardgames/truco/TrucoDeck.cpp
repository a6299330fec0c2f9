/*
 * Deals the hands and ranks the cards. A card is a pair of indexes into `kRanks` and `kSuits`, so
 * its place in those strings also decides its strength. `Deal` shuffles first, takes out the cards
 * named in advance and fills the gaps from what remains.
 */
#include "devserver/cardgames/truco/TrucoDeck.h"

#include <algorithm>
#include <array>

#include "devserver/core/SeededRandom.h"

namespace Devaze::DevServer::TrucoDeck {
namespace {

// Index 0 is the weakest rank, "4", and index 9 the strongest, "3".
constexpr std::string_view kRanks = "4567QJKA23";
constexpr std::string_view kSuits = "dshc";
/// From the weakest.
constexpr std::array kFixedManilhas{"7d", "As", "7h", "4c"};
constexpr int kCardsPerHand = 3;

std::string CodeOf(const TrucoCardDto& card) {
    return {kRanks.at(card.r), kSuits.at(card.s)};
}

TrucoHand FullDeck(const std::string& variant) {
    TrucoHand deck;
    for (int rank = 0; rank < Count(kRanks); ++rank) {
        for (int suit = 0; suit < Count(kSuits); ++suit) {
            // Testing strength instead of rank keeps the low cards that are fixed manilhas, such
            // as 7d and 4c.
            if (variant != "mineiro_limpo" || Strength({rank, suit}, {}) >= kQueen) deck.push_back({rank, suit});
        }
    }
    return deck;
}

TrucoHand TakeNamed(TrucoHand& deck, const std::string& codes) {
    TrucoHand taken;
    // Codes are two letters with a separator between them, hence the step of three: "7d As" is
    // read at 0 and 3. Empty text takes nothing.
    for (size_t at = 0; at < codes.size(); at += 3) {
        const auto card = std::ranges::find(deck, codes.substr(at, 2), CodeOf);
        if (card == deck.end()) throw Error("The deck lacks a card of " + codes);
        taken.push_back(*card);
        deck.erase(card);
    }
    return taken;
}

void FillUp(TrucoHand& hand, int size, TrucoHand& deck) {
    for (; Count(hand) < size; deck.pop_back()) hand.push_back(deck.back());
}

}  // namespace

TrucoDeal Deal(const std::string& variant, int players, const FixedTrucoDeal& fixed, SeededRandom& dice) {
    TrucoHand deck = FullDeck(variant);
    dice.Shuffle(deck);

    TrucoDeal deal;
    // A card named twice throws, because the first hand has already taken it from the deck.
    for (const std::string& codes : fixed.Hands) deal.Hands.push_back(TakeNamed(deck, codes));
    deal.Hands.resize(players);
    if (variant == "paulista") {
        TrucoHand vira = TakeNamed(deck, fixed.Vira);
        // Draws one only if none was named.
        FillUp(vira, 1, deck);
        deal.Vira = vira.front();
    }
    for (TrucoHand& hand : deal.Hands) FillUp(hand, kCardsPerHand, deck);
    return deal;
}

int Strength(const TrucoCardDto& card, const TrucoCardDto& vira) {
    // The ranks wrap round: with a "3" turned up, (9 + 1) % 10 = 0 makes the fours manilhas, and
    // the suit index orders them, up to `kManilha` + 3 for clubs.
    if (vira.Valid()) return card.r == (vira.r + 1) % Count(kRanks) ? kManilha + card.s : card.r;
    const auto* fixed = std::ranges::find(kFixedManilhas, CodeOf(card));
    return fixed == kFixedManilhas.end() ? card.r : kManilha + static_cast<int>(fixed - kFixedManilhas.begin());
}

}  // namespace Devaze::DevServer::TrucoDeck
