/*
 * Moves the player through the lobby's levels: game, sub-menu, category, stake. Each step changes
 * the shared _lobby state and then calls UpdateMenu to redraw from it, while some categories open
 * a panel instead. The Back key undoes one level at a time and quits only from the top.
 */
#include "lobby/LobbyRoot.h"
#include "lobby/home/HomePage.h"
#include "lobby/panels/CampaignPanel.h"
#include "lobby/panels/CamposPanel.h"
#include "lobby/panels/DailyPanel.h"
#include "lobby/panels/FreerollPanel.h"
#include "lobby/panels/OmahaPanel.h"
#include "platform/core/Clock.h"
#include "platform/host/Frame.h"
#include "platform/widgets/Input.h"

namespace Devaze::Game {
namespace {

constexpr double kQuitWindowSeconds = 2;

}  // namespace

void LobbyRoot::SetGame(LobbyGame game) {
    _lobby.Game = game;
    // A category or sub-menu belongs to the game that was open, so neither may outlive the switch.
    _lobby.Cat.reset();
    _lobby.Sub.reset();
    UpdateMenu();
}

void LobbyRoot::OpenSub(LobbySub sub) {
    _lobby.Sub = sub;
    if (sub == SubTorneios) LoadItems();  // its tiles count the tickets
    UpdateMenu();
}

void LobbyRoot::CloseSub() {
    _lobby.Sub.reset();
    UpdateMenu();
}

void LobbyRoot::OpenCategory(LobbyCat category) {
    Halls& halls = _home->Rooms;
    const std::optional<HallKind> hall = HallOf(category);
    // Asked before the fallbacks below: Omaha and the video-poker machines open the old way only
    // when their hall can't be had.
    const bool hasHall = hall && halls.EnsureHall(*hall);
    if (category == LobbyCat::Diario) return OpenDaily();
    if (category == LobbyCat::Campanha) return OpenCampaign();
    if (category == LobbyCat::Omaha && !hasHall) return OpenOmaha();
    if (category == LobbyCat::VpMaquinas && !hasHall) return OnCasinoPlayClicked();

    _lobby.Cat = category;
    _lobby.RefreshTourView();
    _home->Row.Rewind();
    if (hall) halls.ResetHallSelection(*hall);
    if (category == LobbyCat::Omaha) halls.LoadOmahaTiers();
    if (_lobby.CatIsTour()) LoadItems();
    UpdateMenu();
}

void LobbyRoot::CloseCategory() {
    _lobby.Cat.reset();
    UpdateMenu();
}

void LobbyRoot::SetStake(int stake) {
    // Out-of-range stakes stop at the ends: -1 becomes 0, and anything too high becomes the last
    // name's index.
    _lobby.Stake = std::clamp(stake, 0, Count(StakeNames) - 1);
    _lobby.RefreshTourView();
    _home->Row.Rewind();
    UpdateMenu();
}

void LobbyRoot::OpenCampos() {
    _camposPanel->Open();
}

void LobbyRoot::OpenOmaha() {
    OpenWithClient(*_omahaPanel);
}

void LobbyRoot::OpenFreeroll() {
    OpenWithClient(*_freerollPanel);
}

void LobbyRoot::OpenDaily() {
    OpenWithClient(*_dailyPanel);
}

void LobbyRoot::OpenCampaign() {
    OpenWithClient(*_campaignPanel);
}

void LobbyRoot::TickLobby() {
    if (!Input::KeyPressed(Key::Back)) return;
    // An open overlay uses up the key even when it refuses to close, so nothing behind it moves.
    if (Overlay* overlay = LastOpenOverlay()) {
        if (!RefusesBack(*overlay)) overlay->Close();
    } else if (_menuVisible && !_loading->IsActive() && !ShellPanelShown()) {
        StepBack();
    }
}

void LobbyRoot::StepBack() {
    if (_tab != TabHome) return GoTo(TabHome);
    if (_lobby.Cat) return CloseCategory();
    if (_lobby.Sub) return CloseSub();
    if (_lobby.Game != GamePoker) return SetGame(GamePoker);
    // Quitting takes two presses less than 2 seconds apart. The unscaled clock keeps that window
    // in real time.
    if (Clock::Unscaled() - _backPressedAt < kQuitWindowSeconds) return Lifecycle::RequestQuit();

    _backPressedAt = Clock::Unscaled();
    ShowToast("Toque Voltar de novo para sair");
}

}  // namespace Devaze::Game
