/*
 * Loads the lobby's data from the server and passes it to the menu and the open tab. A home
 * refresh fetches rewards, then the lists, then the slower extras, and a failed rewards or list
 * call ends it with the earlier data still in place. Home, profile and items each have a public
 * loader that runs its Once method through a runner of its own. After the first home load,
 * pictures are painted ahead in small steps.
 */
#include "lobby/LobbyRoot.h"
#include "platform/core/Clock.h"
#include "root/Telemetry.h"
#include "social/profile/ProfilePage.h"
#include "store/shop/ShopPage.h"
#include "ui/art/CardFaces.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

constexpr double kExtrasSeconds = 30;
constexpr int kBotFaces = 8;

constexpr const char* kMenuFailure = "Falha ao atualizar o menu: ";
constexpr const char* kExtrasFailure = "Falha ao atualizar freeroll e roleta: ";
constexpr const char* kModesFailure = "Falha ao atualizar os modos: ";

}  // namespace

Task<> LobbyRoot::ShowHomeAsync() {
    ShowMenu();
    GoTo(TabHome);
    Telemetry::LobbyView();
    // Moved a full interval ahead, since this flow does a refresh itself.
    _nextRefresh = Clock::Now() + RefreshSeconds;

    co_await LoadProfileAsync();
    LoadItems();
    co_await RefreshHomeAsync();
    // The exchange sets the flag and gives its old value, so only the first pass starts the
    // warm-up.
    if (!std::exchange(_avatarsWarm, true)) _prewarm.Start(PrewarmAvatars());
}

Task<> LobbyRoot::RefreshHomeAsync() {
    return _homeRefreshes.Run([this] { return RefreshHomeOnce(); });
}

Task<> LobbyRoot::RefreshHomeOnce() {
    const ServerCall call = BeginCall();
    if (!call) co_return;

    const auto rewards = co_await call.Ask(call->GetRewardsAsync(), kMenuFailure);
    if (!rewards) co_return;
    _rewards = std::make_shared<RewardsDto>(*rewards);
    _chips = rewards->chips;
    // Works on the rewards just stored, so it has to follow them.
    CheckStoreDelivery();

    auto lists = co_await call.Ask(call->ListLobbyAsync(), kMenuFailure);
    if (!lists) co_return;
    StoreLists(std::move(*lists));

    co_await RefreshExtrasAsync();
    RefreshOpenTab();
    MaybeOfferChips();
    RefreshOferta();
}

void LobbyRoot::StoreLists(TierListDto lists) {
    // Must read the lists before the moves below take their contents away.
    Campos::AplicarDoServidor(lists);
    _tiers = std::move(lists.tiers);
    _lobby.Tournaments = std::make_shared<std::vector<TournamentDto>>(std::move(lists.tournaments));
    _lobby.BlackjackTiers = std::move(lists.blackjackTiers);
    _lobby.BjTournaments = std::move(lists.blackjackTournaments);
    // The view is derived from the tournament lists, so it is rebuilt once they are replaced and
    // before the menu draws it.
    _lobby.RefreshTourView();
    // At once: a tap enters whatever holds its card's place in these lists.
    UpdateMenu();
}

Task<> LobbyRoot::RefreshExtrasAsync() {
    if (Clock::Now() < _extrasNext) co_return;
    // Set before loading, so a refresh that comes meanwhile skips the extras, and a failed load
    // also waits out the 30 seconds.
    _extrasNext = Clock::Now() + kExtrasSeconds;

    // The modes are asked for only if both freeroll and wheel arrived. The menu is redrawn either
    // way, because the freeroll may have come before the wheel failed.
    if (co_await LoadFreerollAndWheel()) {
        co_await LoadModes();
        if (_rewards) _profilePage->SetAchievementsDot(_rewards->achievementsNew > 0);
    }
    UpdateMenu();
}

Task<bool> LobbyRoot::LoadFreerollAndWheel() {
    const ServerCall call = BeginCall();
    if (!call) co_return false;
    const auto freeroll = co_await call.Ask(call->GetFreerollAsync(), kExtrasFailure);
    if (!freeroll) co_return false;
    _lobby.Freeroll = std::make_shared<FreerollDto>(*freeroll);
    // The time of arrival is kept beside the data, here and for the wheel, so that its age can be
    // worked out later.
    _lobby.FreerollLoadedAt = Clock::Now();

    const auto wheel = co_await call.Ask(call->GetWheelAsync(), kExtrasFailure);
    if (!wheel) co_return false;
    _lobby.WheelData = std::make_shared<WheelDto>(*wheel);
    _lobby.WheelLoadedAt = Clock::Now();
    co_return true;
}

Task<> LobbyRoot::LoadModes() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto daily = co_await call.Ask(call->GetDailyAsync(), kModesFailure);
    if (!daily) co_return;
    _lobby.Daily = *daily;

    const auto campaign = co_await call.Ask(call->GetCampaignAsync(), kModesFailure);
    // The daily challenge is already stored, so a failure here loses only the campaign's update.
    if (campaign) _lobby.Campaign = *campaign;
}

void LobbyRoot::RefreshOpenTab() {
    if (_tab == TabShop && _rewards) _shopPage->Show(*_rewards);
    if (_tab == TabPass) {
        LoadMissions();
        LoadPass();
    }
    // The tournaments' cards show the player's tickets.
    if (_tab == TabProfile || (_tab == TabHome && _lobby.CatIsTour())) LoadItems();
}

Task<> LobbyRoot::LoadProfileAsync() {
    return _profileLoads.Run([this] { return LoadProfileOnce(); });
}

Task<> LobbyRoot::LoadProfileOnce() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto profile = co_await call.Ask(call->GetProfileAsync(), "Falha ao carregar o perfil: ");
    if (!profile) co_return;

    _profile = *profile;
    UpdateHeader();
    // The tab is checked after the wait, because the player may have changed it while the profile
    // was loading.
    if (_tab == TabProfile) _profilePage->Show(*_profile, UserId());
}

Task<> LobbyRoot::LoadItems() {
    return _itemLoads.Run([this] { return LoadItemsOnce(); });
}

Task<> LobbyRoot::LoadItemsOnce() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto items = co_await call.Ask(call->GetItemsAsync(), "Falha ao carregar os itens: ");
    if (items) Collection::Set(*items);
}

void LobbyRoot::ExtrasChanged() {
    // Zero lies in the past for RefreshExtrasAsync, so the refresh set for half a second from now
    // reloads the extras too instead of waiting out their interval.
    _extrasNext = 0;
    LoadProfileAsync();
    LoadItems();
    _nextRefresh = Clock::Now() + 0.5;
}

Routine LobbyRoot::PrewarmAvatars() {
    for (int bot = 0; bot < kBotFaces; ++bot) {
        // A frame passes before each picture, which spreads the painting out instead of stalling
        // one frame with all of it.
        co_await NextFrame();
        Avatars::Texture(Avatars::Seed(0, "bot-" + std::to_string(bot)), 128);
    }
    for (int avatar = 1; avatar <= Avatars::FreeCount; ++avatar) {
        // The two sizes that SeatHeader and StockAvatar ask for. Another size there would need
        // adding here to be ready in advance.
        for (const int size : {128, 96}) {
            co_await NextFrame();
            Avatars::Texture(Avatars::Seed(avatar, ""), size);
        }
    }
    // Faces are painted only when there is no card art: 13 ranks by 4 suits, so 52 frames, with
    // codes such as "Td".
    if (!ProcTex::CardArt()) {
        for (const char rank : std::string_view("23456789TJQKA")) {
            for (const char suit : std::string_view("cdhs")) {
                co_await NextFrame();
                ProcTex::CardFace(std::string{rank, suit});
            }
        }
    }
    co_await NextFrame();
    EnsureCasinoBackdrops();
    co_await NextFrame();
    EnsureVideoPokerBackdrop();
}

}  // namespace Devaze::Game
