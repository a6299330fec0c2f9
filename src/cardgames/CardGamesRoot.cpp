#include "cardgames/CardGamesRoot.h"

#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/truco/TrucoScreen.h"

namespace Devaze::Game {

void CardGamesRoot::BuildCasino(Node& root) {
    BuildCasinoGames(root);
    _truco = AddCasinoScreen<TrucoScreen>(root, "Truco", [this] { OnTrucoExit(); });
    _coringa = AddCasinoScreen<CoringaScreen>(root, "Coringa", [this] { OnCoringaExit(); });
}

void CardGamesRoot::OnTrucoExit() {
    _truco->Exit();
    ReturnFromGame();
}

void CardGamesRoot::OnCoringaExit() {
    _coringa->Exit();
    ReturnFromGame();
}

// Empty slot.
void CardGamesRoot::EnterTruco(const std::string&, int) {}
void CardGamesRoot::EnterCoringa(int) {}
void CardGamesRoot::OpenTrucoGuide() {}

}  // namespace Devaze::Game
