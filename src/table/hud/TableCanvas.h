#pragma once

#include "platform/widgets/Canvas.h"
#include "table/TableChat.h"
#include "table/hud/ActionBar.h"
#include "table/hud/CoinShower.h"
#include "table/hud/RebuyButtons.h"
#include "table/hud/TopBar.h"
#include "table/hud/WatchBar.h"
#include "table/overlays/ChallengeOverlay.h"
#include "table/overlays/KnockoutLine.h"
#include "table/overlays/SpinReveal.h"
#include "table/overlays/TournamentResult.h"
#include "table/overlays/WaitingRoom.h"
#include "table/view/TableDealer.h"

namespace Devaze::Game {

/// All that lies over the 3D table. The members stand in the order they are drawn, from back to front.
struct TableCanvas {
    explicit TableCanvas(const UiKit& kit);

    /// As it is before a table's first state.
    void Reset();
    void Draw(const TableState& state);
    /// `state` is null before the first.
    void Tick(const TableState* state);

    Canvas Root;
    Ref<Image> Vignette;
    TableDealer Dealer;
    Ref<Image> BottomScrim;
    /// Holds every piece but the coins.
    Ref<Node> SafeArea;
    TopBar Top;
    TableNotices Notices;
    ActionBar Actions;
    RebuyButtons Rebuys;
    KnockoutLine Knockouts;
    TableChat& Chat;
    WaitingRoom Lobby;
    ChallengeOverlay Challenge;
    SpinReveal Spin;
    TournamentResult Result;
    ConfirmBox LeaveConfirm;
    WatchBar Watch;
    CoinShower Coins;

private:
    void ApplySafeArea() const;
};

}  // namespace Devaze::Game
