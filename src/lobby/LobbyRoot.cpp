#include "lobby/LobbyRoot.h"

#include "social/profile/ProfilePage.h"
#include "social/ranking/RankingPage.h"
#include "store/pass/PassPage.h"
#include "store/shop/ShopPage.h"
#include "table/TableScene.h"

namespace Devaze::Game {

// Empty slot.
class HeaderBar {};
class TabBar {};
struct HomePage {};
LobbyRoot::LobbyRoot() = default;
LobbyRoot::~LobbyRoot() = default;
void LobbyRoot::GoTo(MenuTab tab) {
    _tab = tab;
}
Task<> LobbyRoot::RefreshHomeAsync() {
    return {};
}
Task<> LobbyRoot::LoadProfileAsync() {
    return {};
}
Task<> LobbyRoot::LoadItems() {
    return {};
}
void LobbyRoot::UpdateHeader() {}
void LobbyRoot::UpdateMenu() {}
void LobbyRoot::AddChips(int) {}
void LobbyRoot::ExtrasChanged() {}
void LobbyRoot::SetAchievementsNew(int) {}
Task<> LobbyRoot::EnterCustomAsync(Join, EnterTexts) {
    return {};
}
void LobbyRoot::ExitToMenuFromReminder() {}
void LobbyRoot::BuildMenu(Node& root) {
    const Page menu = Backdrop(root, "Menu");
    _menu = menu.root;
    _rankingPage = std::make_unique<RankingPage>(*this, menu.stage);
    _profilePage = std::make_unique<ProfilePage>(*this, menu.stage);
    _shopPage = std::make_unique<ShopPage>(*this, menu.stage);
    _passPage = std::make_unique<PassPage>(*this, menu.stage);
    BuildSettingsPage(menu.stage).Hide();
    _menu->Hide();
}
void LobbyRoot::BuildLoading(Node&) {}
void LobbyRoot::OnCollectionChanged() {}
Task<> LobbyRoot::OnLeaveRequested() {
    return {};
}
Task<> LobbyRoot::ShowHomeAsync() {
    ShowMenu();
    return {};
}
void LobbyRoot::TickLobby() {}
void LobbyRoot::TickMenu() {}

}  // namespace Devaze::Game
