#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

/// The root's share of blackjack and video poker, and the pages that all casino screens lie on.
class CasinoRoot : public virtual RootContext {
public:
    /// One of the two ids is empty.
    void EnterBlackjack(const std::string& tierId, const std::string& tournamentId);
    /// Closes blackjack and video poker, and goes back to the home tab.
    void OnCasinoExit();

protected:
    void EnterVideoPoker();
    /// Gives the page its felt, the first time.
    void EnsureCasinoBackdrops();
    void EnsureVideoPokerBackdrop();
};

}  // namespace Devaze::Game
