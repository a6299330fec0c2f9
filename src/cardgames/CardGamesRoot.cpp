#include "cardgames/CardGamesRoot.h"

namespace Devaze::Game {

// Empty slot.
void CardGamesRoot::EnterTruco(const std::string&, int) {}
void CardGamesRoot::EnterCoringa(int) {}
void CardGamesRoot::OpenTrucoGuide() {}
void CardGamesRoot::BuildCasino(Node&) {}
void CardGamesRoot::ExitCasinoScreens() {}

}  // namespace Devaze::Game
