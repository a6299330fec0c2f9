/*
 * Picks the move of a computer player. The fixed styles answer straight from the legal moves; the
 * others go to a judgement that guesses the strength of the hand, draws chances for a raise or a
 * bluff, and otherwise weighs the price of staying in. Chance comes from the caller's dice, and
 * nothing is kept from one move to the next.
 */
#include "devserver/poker/rules/Bots.h"

#include <algorithm>

namespace Devaze::DevServer {
namespace {

struct Temper {
    const char* name;
    double looseness;   ///< added to the strength of a hand that faces a bet
    double aggression;  ///< the chance of raising a good hand
    double bluff;       ///< the chance of betting any hand when nobody has
};

// Balanced falls under the default, and so do the three styles that ignore their cards, which
// therefore share its name.
Temper TemperOf(BotStyle style) {
    switch (style) {
        case BotStyle::Rock: return {"pedra", -0.03, 0.25, 0};
        case BotStyle::Shark: return {"tubarao", 0, 0.85, 0.12};
        case BotStyle::Maniac: return {"maniaco", 0.1, 0.9, 0.3};
        case BotStyle::Station: return {"estacao", 0.15, 0.15, 0.02};
        case BotStyle::Trapper: return {"trapaceiro", 0.02, 0.3, 0.15};
        default: return {"equilibrado", 0.04, 0.55, 0.08};
    }
}

constexpr double kGoodHand = 0.6;
constexpr double kGreatHand = 0.8;
constexpr double kAceRank = 14;

// Height is 1 for two aces, so pairs run from about 0.52 for twos to 0.95 for aces. A suited ace
// and king get 0.65 * 27 / 28 + 0.06 + 0.04, about 0.73.
double StrengthOfTwo(const std::string& first, const std::string& second) {
    const int gap = std::abs(RankOf(first) - RankOf(second));
    const double height = (RankOf(first) + RankOf(second)) / (2 * kAceRank);
    if (gap == 0) return 0.45 + 0.5 * height;
    return 0.65 * height + (first[1] == second[1] ? 0.06 : 0) + (gap == 1 ? 0.04 : 0);
}

/// A rough guess from 0 to 1.
double Strength(const Cards& hole, const Cards& board) {
    const double start = StrengthOfTwo(hole[0], hole[1]);
    // Of four hole cards, the first two and the last two are weighed as pairs and the better one
    // counts; the other combinations are ignored.
    if (board.empty()) return hole.size() == 2 ? start : std::max(start, StrengthOfTwo(hole[2], hole[3]));

    // What the board makes by itself is everyone's.
    const int gain = BestHand(hole, board).category - HandEvaluator::Evaluate(board).category;
    constexpr double kByGain[] = {0.05, 0.42, 0.65, 0.72, 0.8};
    const double omahaDiscount = hole.size() == 2 ? 0 : 0.12;
    // Pocket aces that gain one category score 0.42 + 0.3 * 0.95, about 0.7, which is good but not
    // great. Gains above four count as four.
    return kByGain[std::clamp(gain, 0, Count(kByGain) - 1)] + 0.3 * start - omahaDiscount;
}

ActionDto CheckOr(const char* otherwise, const LegalDto& legal) {
    return {legal.canCheck ? "check" : otherwise};
}

ActionDto Judge(const Temper& temper, const PokerHand& hand, SeededRandom& dice) {
    const HandPlayer& bot = *hand.ToAct();
    const LegalDto legal = hand.Legal();
    const double strength = Strength(bot.Hole, hand.Board());
    const int potAfterCall = hand.Pot() + legal.toCall;
    const bool cheap = legal.toCall <= hand.Blinds().bigBlind;

    const bool good = strength >= (cheap ? kGoodHand : kGreatHand);
    // A hand that is not good never raises a bet it faces, because a bluff also needs a free
    // check.
    if (legal.canRaise && (good ? dice.Chance(temper.aggression) : legal.canCheck && dice.Chance(temper.bluff))) {
        const int step = hand.Blinds().smallBlind;
        // Two thirds of the pot on top of the call, rounded down to whole small blinds. With
        // blinds of 10 and 20, a pot of 30 and 20 to call, 20 + 33 becomes 50. The clamp comes
        // last, so an all-in need not be a round number.
        const int total = (bot.Bet + legal.toCall + potAfterCall * 2 / 3) / step * step;
        return {"raise", std::clamp(total, legal.minRaiseTo, legal.maxRaiseTo)};
    }
    const double potOdds = static_cast<double>(legal.toCall) / potAfterCall;
    const double risk = static_cast<double>(legal.toCall) / bot.Stack;
    const double crowd = hand.Players().size() > 3 ? 0.1 : 0;
    // Calling 50 into a pot of 100 with a stack of 500, four players and a big blind of 20 needs
    // 0.2 + 0.167 + 0.02 + 0.1 + 0.08, about 0.57. The crowd includes players who have folded.
    const double needed = 0.2 + 0.5 * potOdds + 0.2 * risk + crowd + (cheap ? 0 : 0.08);
    return CheckOr(strength + temper.looseness >= needed ? "call" : "fold", legal);
}

}  // namespace

std::string NameOf(BotStyle style) {
    return TemperOf(style).name;
}

ActionDto BotMove(BotStyle style, const PokerHand& hand, SeededRandom& dice) {
    const LegalDto legal = hand.Legal();
    switch (style) {
        case BotStyle::AlwaysFolds: return {"fold"};
        case BotStyle::AlwaysCalls: return CheckOr("call", legal);
        case BotStyle::AlwaysShoves:
            // Under pot limit this total may be less than the whole stack.
            return legal.canRaise ? ActionDto{"raise", legal.maxRaiseTo} : CheckOr("call", legal);
        default: return Judge(TemperOf(style), hand, dice);
    }
}

}  // namespace Devaze::DevServer
