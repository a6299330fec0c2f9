/*
 * Picks a bot's move from the strength of its own cards and the tricks on the table. `Confidence`
 * settles whether to accept, run or raise, and `PickCard` chooses the card when one is to be
 * played. The partner signals rest on the same strengths.
 */
#include "devserver/cardgames/truco/TrucoBot.h"

#include <algorithm>

#include "devserver/core/SeededRandom.h"

namespace Devaze::DevServer::TrucoBot {
namespace {

using namespace TrucoDeck;

/// On the scale of `Confidence`.
constexpr double kWorthPlaying = 5.5;
constexpr double kWorthRaising = 9;
constexpr double kBluffChance = 0.05;

struct Gesture {
    const char* id;
    int strength;  ///< the least card that it tells of
};
// Strongest first, since `Signal` takes the first gesture that the best card reaches. The entries
// at 0 catch whatever is left, and of those two it picks the earlier.
constexpr std::array<Gesture, 7> kGestures{{
    {"pisca", kZap},
    {"sobrancelha", kManilha},
    {"labio", kThree},
    {"boca", kTwo},
    {"bochecha", kAce},
    {"lingua", 0},
    {"olhos", 0},
}};

std::vector<int> Strengths(const TrucoGame& game, int seat) {
    std::vector<int> strengths;
    for (const TrucoCardDto& card : game.HandOf(seat)) strengths.push_back(game.Strength(card));
    return strengths;
}

/// The mean strength of the seat's two best cards still in play, with credit for the tricks so far.
double Confidence(const TrucoGame& game, int seat) {
    std::vector<int> cards = Strengths(game, seat);
    const TrucoCardDto& onTable = game.State().tricks.back().cards[seat];
    // A card already played to the current trick still counts, as a raise may have to be answered
    // after playing it.
    if (onTable.Valid()) cards.push_back(game.Strength(onTable));
    std::ranges::sort(cards, std::greater{});

    // Strengths 9 and 4 give 6.5, and a trick won lifts that to 8.5: enough to accept, but short
    // of `kWorthRaising`. At least one card is needed.
    double confidence = Count(cards) > 1 ? (cards[0] + cards[1]) / 2.0 : cards.at(0);
    for (const TrucoTrickDto& trick : game.State().tricks) {
        // Partners sit on seats of the same parity. A trick with no winning seat changes nothing.
        if (trick.winnerSeat >= 0) confidence += trick.winner == seat % 2 ? 2 : -2;
    }
    return confidence;
}

/// The best card to open a trick; otherwise the least that beats a rival, or else the least of all.
int PickCard(const TrucoGame& game, int seat) {
    const std::vector<int> cards = Strengths(game, seat);
    const int ahead = game.SeatAhead();
    if (ahead < 0) return static_cast<int>(std::ranges::max_element(cards) - cards.begin());

    // With the partner ahead the bar is `kZap`, and cards that do not exceed the bar are ranked by
    // strength alone, so the weakest goes.
    const int toBeat = ahead % 2 == seat % 2 ? kZap : game.Strength(game.State().tricks.back().cards[ahead]);
    // False sorts first, so cards that beat the bar come before the others, weakest first. From 6,
    // 8 and 9, the 8 beats a 7; against a 9 nothing wins, as a tie is not enough, and the 6 goes.
    const auto cost = [&](int strength) { return std::pair(strength <= toBeat, strength); };
    return static_cast<int>(std::ranges::min_element(cards, {}, cost) - cards.begin());
}

}  // namespace

TrucoMove Move(const TrucoGame& game, int seat, bool daring, SeededRandom& dice) {
    const TrucoLegalDto legal = game.Legal(seat);
    const double confidence = Confidence(game, seat);
    if (legal.onze) return {.type = "onze", .play = confidence >= kWorthPlaying};

    // The dice are rolled only for a daring bot. Raising is tried before accepting, so it can
    // answer a raise with another.
    const bool raises = daring && dice.Chance(confidence >= kWorthRaising ? 0.5 : kBluffChance);
    if (raises && (legal.raise || legal.truco)) return {legal.raise ? "raise" : "truco"};
    if (legal.accept) return {confidence >= kWorthPlaying ? "accept" : "run"};
    return {"play", PickCard(game, seat)};
}

std::string Signal(const TrucoGame& game, int seat) {
    const int best = std::ranges::max(Strengths(game, seat));
    return std::ranges::find_if(kGestures, [&](const Gesture& gesture) { return best >= gesture.strength; })->id;
}

bool IsSignal(const std::string& reactionId) {
    return FindBy(kGestures, &Gesture::id, reactionId) != nullptr;
}

}  // namespace Devaze::DevServer::TrucoBot
