#pragma once

#include "casino/CasinoRoot.h"

namespace Devaze::Game {

class TrucoGuidePanel;
class TrucoOptionsPanel;

/// The root's share of Truco and Coringa.
class CardGamesRoot : public CasinoRoot {
public:
    /// These two open the options panel.
    void EnterTruco(const std::string& variant, int players);
    void EnterCoringa(int players);
    void OpenTrucoGuide();

protected:
    /// Builds the blackjack, video-poker, Truco and Coringa pages, hidden.
    void BuildCasino(Node& root);
    /// Closes whichever of the four shows, without going anywhere.
    void ExitCasinoScreens();

    TrucoGuidePanel* _trucoGuide = nullptr;
    TrucoOptionsPanel* _trucoOptions = nullptr;
};

}  // namespace Devaze::Game
