#pragma once

#include <functional>

#include "casino/blackjack/BlackjackState.h"
#include "casino/widgets/TimedText.h"

namespace Devaze::Game {

/// What a blackjack tournament adds to the table: the standings, the knock-out notice, and the overlay that is the
/// waiting room before the start and the result after the end.
class TournamentPanels {
public:
    TournamentPanels(UiKit& app, Node& stage, std::function<void()> onExit);

    /// A state without a tournament hides them all.
    void Update(const BjTableDto& view);
    void OverlayToFront() { _overlay->BringToFront(); }

private:
    void ShowStandings(const BjTableDto& view);
    void AnnounceKnockOut(const BjTourDto& tour);

    Ref<Image> _tourPanel;
    Ref<Label> _tourHead;
    std::array<Ref<Label>, 5> _tourRows;
    TimedText _tourNotice;
    /// The elimination announced last.
    std::string _outKey;

    Ref<Image> _overlay;
    Ref<Label> _overlayTitle;
    Ref<Label> _overlayBody;
};

}  // namespace Devaze::Game
