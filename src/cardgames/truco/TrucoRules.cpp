/*
 * Answers small questions about variants, cards and stakes from the arguments alone, with no state
 * of its own. Manilhas and raises both branch on IsMineiro, and card checks go through Code, which
 * also tells whether a card is readable.
 */
#include "cardgames/truco/TrucoRules.h"

namespace Devaze::Game::TrucoRules {

bool IsMineiro(std::string_view variant) {
    return variant == "mineiro" || variant == "mineiro_limpo";
}

std::string Name(std::string_view variant) {
    return variant == "mineiro_limpo" ? "MINEIRO LIMPO" : variant == "mineiro" ? "MINEIRO" : "PAULISTA";
}

std::string TableName(std::string_view variant, int players) {
    return "TRUCO " + Name(variant) + "  ·  " + (players == 4 ? "2 x 2" : "1 x 1");
}

std::string Code(const TrucoCardDto& card) {
    const char* rank = ItemAt(RankChars, card.r);
    const char* suit = ItemAt(SuitChars, card.s);
    return rank && suit ? std::string{*rank, *suit} : "??";
}

int ManilhaRank(const TrucoCardDto& vira) {
    // The modulo wraps the order: a vira of 3, index 9, makes 4 the manilha, index 0.
    return Code(vira) == "??" ? -1 : (vira.r + 1) % Count(RankChars);
}

bool IsManilha(const TrucoGameDto& game, const TrucoCardDto& card) {
    const std::string code = Code(card);
    if (IsMineiro(game.variant)) return code == "4c" || code == "7h" || code == "As" || code == "7d";
    return code != "??" && card.r == ManilhaRank(game.vira);
}

std::array<int, 5> Ladder(std::string_view variant) {
    return IsMineiro(variant) ? std::array{2, 4, 6, 10, 12} : std::array{1, 3, 6, 9, 12};
}

int NextAfter(std::string_view variant, int value) {
    const auto ladder = Ladder(variant);
    for (int step = 1; step < Count(ladder); ++step) {
        // In mineiro 4 gives 6, since the entry before 6 equals 4.
        if (ladder[step - 1] == value) return ladder[step];
    }
    return ladder.back();
}

std::string Shout(int value) {
    switch (value) {
        case 6: return "SEIS!";
        case 9: return "NOVE!";
        case 10: return "DEZ!";
        case 12: return "DOZE!";
        // Covers the first raise of either ladder, 3 in paulista and 4 in mineiro.
        default: return "TRUCO!";
    }
}

bool IsActive(const TrucoViewDto& view, int seat) {
    const TrucoGameDto& game = view.game;
    if (view.matchPhase != "playing") return false;
    if (game.phase == "play") return seat == game.turn;
    // Both seats of the answering pair are active at once.
    if (game.phase == "raise") return game.HasPending() && seat % 2 != game.pending.team;
    return game.phase == "onze" && seat % 2 == game.onzeTeam;
}

int64_t PrizeFor(int stake, int players) {
    // Nine tenths of all stakes, shared by the winning side: 100 from each of 4 players gives 360,
    // so 180 for each of two winners. Fewer than 2 players would divide by zero. The 64-bit
    // product keeps large stakes from overflowing.
    return players < 2 ? 0 : int64_t{stake} * players * 90 / 100 / (players / 2);
}

}  // namespace Devaze::Game::TrucoRules
