#pragma once

#include "net/records/TrucoRecords.h"
#include "ui/Prelude.h"

/// The little that the app knows of Truco. The server plays the game.
namespace Devaze::Game::TrucoRules {

/// From the weakest rank and the weakest suit.
inline constexpr std::string_view RankChars = "4567QJKA23";
inline constexpr std::string_view SuitChars = "dshc";

/// "mineiro" and "mineiro_limpo": fixed manilhas, their own ladder, and a hand of ten.
bool IsMineiro(std::string_view variant);
/// "PAULISTA", "MINEIRO" or "MINEIRO LIMPO".
std::string Name(std::string_view variant);
/// "TRUCO MINEIRO  ·  2 x 2".
std::string TableName(std::string_view variant, int players);

/// "Qd"; "??" for a hidden or impossible card.
std::string Code(const TrucoCardDto& card);
/// The rank that follows the vira's, as an index into `RankChars`; -1 without a vira.
int ManilhaRank(const TrucoCardDto& vira);
bool IsManilha(const TrucoGameDto& game, const TrucoCardDto& card);

/// What a hand can be worth.
std::array<int, 5> Ladder(std::string_view variant);
/// 12 for a value that is the last, or not on the ladder.
int NextAfter(std::string_view variant, int value);
/// What is shouted to ask for that value.
std::string Shout(int value);

/// The table waits for that seat.
bool IsActive(const TrucoViewDto& view, int seat);
/// For each winner.
int64_t PrizeFor(int stake, int players);

}  // namespace Devaze::Game::TrucoRules
