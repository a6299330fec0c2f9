#pragma once

#include "table/hud/ConfirmBox.h"
#include "table/hud/RaisePanel.h"
#include "table/hud/TableNotices.h"

namespace Devaze::Game {

/// How the player acts: fold, check or call, and raise; with the hint pill and the turn clock above them.
class ActionBar {
public:
    ActionBar(const UiKit& kit, Node& parent);

    void RefreshActions(const TableState& state);
    void SetShown(bool shown) { _actionPanel->SetActive(shown); }
    void CloseRaise() { _raise.SetOpen(false); }
    /// The present second of the turn clock may tick again.
    void Resync() { _lastTick.reset(); }
    void Reset();

    Event<ActionDto> Acted;
    Event<> RaiseOpened;

private:
    void ShowTurn(const Turn& turn, int secondsLeft);
    void EndTurn();
    void TickTurnClock(int secondsLeft);
    void DisableActions();
    void SetHint(std::string_view text) const { _waitPill.Set(text); }

    void OnRaiseClicked();
    /// Asks first about an all-in, when the player wants that.
    void Send(const ActionDto& action);
    void DoSend(const ActionDto& action);

    TextPanel _waitPill;
    Ref<Image> _actionPanel;
    Ref<Button> _foldBtn, _callBtn, _raiseBtn;
    RaisePanel _raise;
    ConfirmBox _allinConfirm;

    std::optional<Turn> _turn;
    std::optional<int> _lastTick;
    int _pendingAllInAmount = 0;
};

}  // namespace Devaze::Game
