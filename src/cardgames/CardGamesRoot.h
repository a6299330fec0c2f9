#pragma once

#include "casino/CasinoRoot.h"

namespace Devaze::Game {

class CoringaScreen;
class TrucoGuidePanel;
class TrucoOptionsPanel;
class TrucoScreen;

/// The root's share of Truco and Coringa.
class CardGamesRoot : public CasinoRoot {
public:
    /// These two open the options panel.
    void EnterTruco(const std::string& variant, int players);
    void EnterCoringa(int players);
    void OpenTrucoGuide();
    /// For the options panel: these two leave the menu for the game's screen.
    void StartTruco(const std::string& variant, int players, int stake, bool catchSignals);
    void StartCoringa(int players, int stake);

protected:
    /// Builds the blackjack, video-poker, Truco and Coringa pages, hidden.
    void BuildCasino(Node& root);

    TrucoGuidePanel* _trucoGuide = nullptr;
    TrucoOptionsPanel* _trucoOptions = nullptr;

private:
    bool MayEnter() const { return !_busy && _net; }
    void OnTrucoExit();
    void OnCoringaExit();

    TrucoScreen* _truco = nullptr;
    CoringaScreen* _coringa = nullptr;
};

}  // namespace Devaze::Game
