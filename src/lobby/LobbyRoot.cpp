/*
 * Builds the lobby's menu and keeps its pages, header and badges in step with the player's data.
 * GoTo shows one page, and LoadTab then paints what is already held for it and asks for fresh
 * data. TickMenu ticks the open tab and polls the home data while the menu shows. UpdateMenu and
 * UpdateSocialDots carry shared state such as _rewards, _missions and _chips into the widgets.
 * BuildMenu has to run before these, because they use the widgets that it creates.
 */
#include "lobby/LobbyRoot.h"

#include <limits>

#include "lobby/home/HeaderBar.h"
#include "lobby/home/HomePage.h"
#include "lobby/home/TabBar.h"
#include "platform/core/Clock.h"
#include "social/profile/ProfilePage.h"
#include "social/ranking/RankingPage.h"
#include "store/pass/PassPage.h"
#include "store/shop/ShopPage.h"
#include "table/TableScene.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {

LobbyRoot::LobbyRoot() = default;

// Defined here, where the classes that the header only forward-declares are complete: the
// unique_ptr members need that to delete them.
LobbyRoot::~LobbyRoot() = default;

void LobbyRoot::BuildMenu(Node& root) {
    const Page menu = Backdrop(root, "Menu");
    _menu = menu.root;
    // Hidden before it is filled, so that its pages put off their pictures.
    _menu->Hide();

    Image& bar = Img(_menu, "HeaderBar", Lux::Header(HeaderH));
    bar.Pin(Anchor::Top, {0, 0}, {0, HeaderH + 32});
    bar.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    bar.SendToBack();

    Node& home = NewGroup(menu.stage, "HomePage");
    _rankingPage = std::make_unique<RankingPage>(*this, menu.stage);
    _profilePage = std::make_unique<ProfilePage>(*this, menu.stage);
    _shopPage = std::make_unique<ShopPage>(*this, menu.stage);
    _passPage = std::make_unique<PassPage>(*this, menu.stage);
    Node& settings = BuildSettingsPage(menu.stage);
    // The order must match the values of MenuTab, since GoTo shows the page whose index equals the
    // tab.
    _pages = {home, _rankingPage->Root, _passPage->Root, _shopPage->Root, _profilePage->Root, settings};

    _header = std::make_unique<HeaderBar>(*this, menu.stage);
    _home = std::make_unique<HomePage>(*this, home);
    _tabBar = std::make_unique<TabBar>(*this, menu.stage);
    _passBadge = _tabBar->PassBadge;
    BuildInicioExtras(*this, menu);
    // Comes after the pages and the tab bar are in place, as GoTo uses both at once.
    GoTo(TabHome);

    _albumWatch = Collection::AlbumNewChanged.Subscribe([this] { UpdateSocialDots(); });
    AccountReset.Add([this] { ForgetPlayer(); });
}

void LobbyRoot::GoTo(MenuTab tab) {
    _tab = tab;
    for (int i = 0; i < Count(_pages); ++i) _pages[i]->SetActive(i == tab);
    _tabBar->Select(tab);
    LoadTab();
}

void LobbyRoot::LoadTab() {
    const auto loadStore = [this] {
        LoadStorePacks(false);
        if (!_accountInfo) RefreshAccountAsync();
    };

    switch (_tab) {
        case TabHome: break;
        case TabRanking:
            _rankingPage->SetLoading();
            LoadRanking(_rankingPage->Board());
            break;
        case TabPass:
            // The last known pass stays on screen while a new one loads; the loading state is only
            // for when there is none.
            _pass ? _passPage->ShowPass(*_pass) : _passPage->SetLoading();
            if (_missions) _passPage->ShowMissions(*_missions);
            LoadPass();
            LoadMissions();
            loadStore();
            break;
        case TabShop:
            if (_rewards) _shopPage->Show(*_rewards);
            RefreshHomeAsync();
            loadStore();
            break;
        case TabProfile:
            if (_profile) _profilePage->Show(*_profile, UserId());
            _profilePage->SetMessage("", false);
            // Also without a profile: nothing else would ask again after a failure at sign-in.
            LoadProfileAsync();
            break;
        case TabSettings: OnSettingsShown(); break;
    }
}

void LobbyRoot::TickMenu() {
    if (!_menuVisible) return;
    if (_tab == TabHome) _home->Tick();
    if (_tab == TabPass) _passPage->Tick();
    if (_tab == TabShop) _shopPage->Tick();
    if (_tab == TabSettings) TickSettings();

    // The due time stands still while the root is busy or offline. A refresh at 100 s sets the
    // next for 105 s; if the root is busy from 103 s to 112 s, the first tick after that refreshes
    // at once.
    if (_busy || !IsConnected() || Clock::Now() < _nextRefresh) return;
    // Moved on before the request starts, so a slow reply does not lead to a new request on each
    // tick.
    _nextRefresh = Clock::Now() + RefreshSeconds;
    RefreshHomeAsync();
}

void LobbyRoot::UpdateHeader() {
    if (_profile && _net) _header->ShowProfile(*_profile);
}

void LobbyRoot::UpdateMenu() {
    if (_rewards) _header->ShowChips(_chips);
    _home->Update(_rewards.get());
    AnnouncePick();
    UpdateSocialDots();
    _tabBar->ShopBadge->SetActive(_rewards && (_rewards->daily.canClaim || _rewards->rescue.canClaim));
    SetPassBadge();
}

void LobbyRoot::AnnouncePick() {
    const TierDto* pick = _lobby.Game == GamePoker ? _lobby.BestAffordable() : nullptr;
    if (!pick) return;
    // The new pick is stored even when no toast follows. The first pick is therefore silent, and a
    // change that happens under another category is not announced later.
    const std::string last = std::exchange(_lastPickId, pick->id);
    if (last.empty() || last == pick->id || (_lobby.Cat && _lobby.Cat != LobbyCat::Devaze)) return;

    // A last pick that has left the list has index -1, so the new one then counts as higher.
    const bool higher = _lobby.TierIndex(pick->id) > _lobby.TierIndex(last);
    ShowToast((higher ? "Sua mesa mudou de nível! Agora a recomendada é " : "Recomendada para você agora: ") +
              pick->name);
}

void LobbyRoot::UpdateSocialDots() {
    SocialNews news{.albumNew = Collection::AlbumNew()};
    if (_rewards) {
        news.missionsReady = _rewards->missionsReady;
        news.newAchievements = _rewards->achievementsNew > 0;
    }
    // The mission list, once loaded, takes precedence over the value that came with the rewards.
    if (_missions) news.missionsReady = _missions->ready;
    _home->UpdateSocialDots(news);
}

void LobbyRoot::OnCollectionChanged() {
    UpdateHeader();
    _profilePage->ShowItems();
    UpdateMenu();
}

void LobbyRoot::AddChips(int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped, because the int sum could overflow: 2,147,483,000 plus
    // 1,000 stays at 2,147,483,647. A negative result is kept, not raised to zero.
    _chips = static_cast<int>(std::clamp<int64_t>(int64_t{_chips} + amount, Limits::min(), Limits::max()));
    UpdateHeader();
    UpdateMenu();
}

void LobbyRoot::SetAchievementsNew(int count) {
    // Written before UpdateSocialDots, which reads the count back from _rewards.
    if (_rewards) _rewards->achievementsNew = count;
    _profilePage->SetAchievementsDot(count > 0);
    UpdateSocialDots();
}

void LobbyRoot::ForgetPlayer() {
    _lobby.Freeroll.reset();
    _lobby.WheelData.reset();
    _lobby.Daily.reset();
    _lobby.Campaign.reset();
    // With no last pick, AnnouncePick stays silent for the next player's first recommendation.
    _lastPickId.clear();
    _extrasNext = 0;
    // The loads still on their way are the last player's, and must not hold back the next one's.
    for (Coalescer* loads : {&_homeRefreshes, &_profileLoads, &_itemLoads}) loads->Forget();
    _header->Clear();
    _profilePage->SetAchievementsDot(false);
}

}  // namespace Devaze::Game
