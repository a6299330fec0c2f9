#pragma once

#include "table/TableState.h"

/// What the poker table says about a state.
namespace Devaze::Game::TableTexts {

/// "4º".
std::string Ordinal(int place);

/// How a seat labels a last action; empty for an unknown one.
std::string ActionText(std::string_view action);
Color ActionColor(std::string_view action);
/// A seat's second line: the stack, or what became of it.
std::string StackText(const PlayerViewDto& player);

/// The box in the top-right corner.
std::string InfoText(const TableState& state);
/// The hint pill during the player's turn, and at any other time.
std::string TurnText(const LegalDto& legal, int secondsLeft);
std::string WaitText(const TableState& state);

/// The labels of the buttons that take the action bar's place; each is empty when there is no such offer.
struct Offers {
    std::string Rebuy;
    std::string Addon;
};
Offers OffersOf(const TableState& state);

/// The server's refusal of a seat, for the player.
std::string SitRefusal(std::string_view error);

}  // namespace Devaze::Game::TableTexts
