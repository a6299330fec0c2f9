/*
 * Hosts the friends page and the private table page on one stage and shows one at a time. Both get
 * the same _busy flag, so an operation on one tab also holds back the other. Opening resets both
 * pages, and an account reset makes both forget.
 */
#include "social/friends/FriendsPanel.h"

#include "social/friends/FriendsPage.h"
#include "social/friends/PrivateTablePage.h"

namespace Devaze::Game {
namespace {

constexpr Color kLilac{0.8f, 0.6f, 0.98f};

}  // namespace

FriendsPanel::FriendsPanel(SocialRoot& app) : OverlayOf(app, "FriendsPanel", "AMIGOS E MESAS PRIVADAS", kLilac) {
    _tabs = TabStrip(App, Stage, {"AMIGOS", "MESA PRIVADA"}, {.first{660, 112, 300, 70}, .step = 312, .fontSize = 32},
                     [this](int tab) { SetTab(tab); });
    _friendsPage = std::make_unique<FriendsPage>(App, *this, Stage, _busy);
    _privatePage = std::make_unique<PrivateTablePage>(App, *this, Stage, _busy);
    SetTab(0);

    _accountReset = App.AccountReset.Subscribe([this] {
        _friendsPage->Forget();
        _privatePage->Forget();
    });
}

// Defined here because the unique_ptr members need the complete page types, which the header only
// declares.
FriendsPanel::~FriendsPanel() = default;

void FriendsPanel::SetTab(int tab) {
    _tabs.Light(tab);
    _friendsPage->Root->SetActive(tab == 0);
    _privatePage->Root->SetActive(tab == 1);
}

void FriendsPanel::OnOpen() {
    _privatePage->OnOpen();
    _friendsPage->OnOpen();
}

void FriendsPanel::Tick() {
    // A hidden friends page does not poll.
    if (_friendsPage->Root->IsActive()) _friendsPage->Tick();
}

}  // namespace Devaze::Game
