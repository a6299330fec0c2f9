/*
 * Puts blackjack and video poker on hidden full-screen pages and moves the player between them and
 * the menu. BuildCasinoGames has to run before either game is entered, because it sets the screen
 * pointers used there. Entering gives the page its felt, hides the menu and then starts the
 * screen; nothing happens while the root is busy or has no client.
 */
#include "casino/CasinoRoot.h"

#include "casino/blackjack/BlackjackScreen.h"
#include "casino/videopoker/VideoPokerScreen.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

// Indexes into _casinoBackdrops, so the order must match the order of building in
// BuildCasinoGames.
enum { kBlackjackPage, kVideoPokerPage };

void GiveFelt(const Ref<Image>* backdrop, Sprite (*felt)()) {
    // The sprite test means the felt is asked for once per page; a page that is not built yet is
    // skipped.
    if (backdrop && !(*backdrop)->GetSprite()) (*backdrop)->SetSprite(felt()).SetColor(kWhite);
}

}  // namespace

Page CasinoRoot::CasinoBackdrop(Node& parent, std::string_view name) {
    Image& backdrop = Stretch(Img(parent, name, Color{0.02f, 0.04f, 0.1f}));
    backdrop.SetTakesTaps(true);
    backdrop.Hide();
    _casinoBackdrops.emplace_back(backdrop);
    return {backdrop, NewStage(backdrop)};
}

void CasinoRoot::BuildCasinoGames(Node& root) {
    _blackjack = AddCasinoScreen<BlackjackScreen>(root, "Blackjack", [this] { OnCasinoExit(); });
    _videoPoker = AddCasinoScreen<VideoPokerScreen>(root, "VideoPoker", [this] { OnCasinoExit(); });
}

void CasinoRoot::EnsureCasinoBackdrops() {
    GiveFelt(ItemAt(_casinoBackdrops, kBlackjackPage), BjTable25D::Enabled() ? BjTable25D::Felt : CasinoUi::Felt);
    // Without the 2.5D table both games use CasinoUi::Felt, so both pages get it together.
    if (!BjTable25D::Enabled()) EnsureVideoPokerBackdrop();
}

void CasinoRoot::EnsureVideoPokerBackdrop() {
    GiveFelt(ItemAt(_casinoBackdrops, kVideoPokerPage), CasinoUi::Felt);
}

void CasinoRoot::EnterBlackjack(const std::string& tierId, const std::string& tournamentId) {
    if (_busy || !_net) return;
    EnsureCasinoBackdrops();
    HideMenu();
    _blackjack->Enter(_net, tierId, tournamentId);
}

void CasinoRoot::EnterVideoPoker() {
    if (_busy || !_net) return;
    EnsureVideoPokerBackdrop();
    HideMenu();
    _videoPoker->Enter();
}

void CasinoRoot::OnCasinoExit() {
    _blackjack->Exit();
    _videoPoker->Exit();
    ReturnFromGame();
}

void CasinoRoot::ExitCasinoScreens() {
    for (CasinoScreen* screen : _casinoScreens) {
        if (screen->IsShown()) screen->Exit();
    }
}

}  // namespace Devaze::Game
