/*
 * Takes the player from the menu to Truco or Coringa and back. The Enter calls show the options
 * panel, which both games share, and the Start calls hide the menu and enter the screen that
 * BuildCasino() made. An exit closes that screen before returning from the game.
 */
#include "cardgames/CardGamesRoot.h"

#include "cardgames/TrucoOptionsPanel.h"
#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/truco/TrucoGuidePanel.h"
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

void CardGamesRoot::EnterTruco(const std::string& variant, int players) {
    if (MayEnter()) _trucoOptions->Show(variant, players);
}

void CardGamesRoot::EnterCoringa(int players) {
    // Coringa passes its own name where Truco passes a variant.
    if (MayEnter()) _trucoOptions->Show("coringa", players);
}

void CardGamesRoot::OpenTrucoGuide() {
    _trucoGuide->Open();
}

void CardGamesRoot::StartTruco(const std::string& variant, int players, int stake, bool catchSignals) {
    // Checked again, because the state may have changed while the options were open.
    if (!MayEnter()) return;
    HideMenu();
    _truco->EnterDirect(_net, variant, players, stake, catchSignals);
}

void CardGamesRoot::StartCoringa(int players, int stake) {
    if (!MayEnter()) return;
    HideMenu();
    _coringa->EnterDirect(_net, players, stake);
}

}  // namespace Devaze::Game
