#pragma once

#include "cardgames/common/TableCard.h"

namespace Devaze::Game {

/// What the next Truco match is played with.
struct TrucoOptions {
    std::string variant = "paulista";
    int players = 2;
    int stake = 0;
    bool catchSignals = false;
};

/// The card after "JOGAR DE NOVO", on which the player picks the variant and the table size again.
class TrucoSetupCard : public TableCard {
public:
    /// The card changes the options, which must outlive it.
    TrucoSetupCard(UiKit& app, Node& stage, Color dimmer, TrucoOptions& options, std::function<void()> play);
    TrucoSetupCard(const TrucoSetupCard&) = delete;
    TrucoSetupCard& operator=(const TrucoSetupCard&) = delete;

    void Show();

private:
    Button& ToggleBtn(std::string_view label, Vec2 topLeft, std::function<void()> choose);
    void RefreshSetup();

    TrucoOptions& _options;
    Ref<Button> _varPaulista;
    Ref<Button> _varMineiro;
    Ref<Label> _varDesc;
    Ref<Button> _modo1;
    Ref<Button> _modo2;
    Ref<Label> _modoDesc;
};

}  // namespace Devaze::Game
