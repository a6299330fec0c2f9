#include "casino/CasinoRoot.h"

namespace Devaze::Game {

// Empty slot.
void CasinoRoot::EnterBlackjack(const std::string&, const std::string&) {}
void CasinoRoot::OnCasinoExit() {
    ReturnFromGame();
}
void CasinoRoot::EnterVideoPoker() {}
void CasinoRoot::EnsureCasinoBackdrops() {}
void CasinoRoot::EnsureVideoPokerBackdrop() {}

}  // namespace Devaze::Game
