// Every claim's reply carries the view that it belongs to, which is shown whether or not the claim was granted.

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "store/StoreRoot.h"
#include "store/pass/PassPage.h"
#include "store/rewards/RewardTexts.h"
#include "store/shop/ShopPage.h"
#include "ui/Formats.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;
using RewardTexts::kClaimFailed;

constexpr const char* kRefused = "Indisponível agora";

/// The toast's second line, or nothing.
std::string StreakNews(const ClaimResultDto& result) {
    // A milestone takes precedence: when the streak was also forgiven, the toast tells of the
    // milestone alone. A milestone with day 0 counts as none.
    if (const auto& milestone = result.milestone; milestone && milestone->day > 0) {
        const std::string title =
            milestone->title.empty() ? "" : " e o título " + Collection::TitleName(milestone->title);
        return fmt::format("\nMarco de {} dias! (+{} a mais{})", milestone->day, Chips(milestone->chips), title);
    }
    return result.forgave ? "\nSua sequência foi salva: o perdão da semana valeu." : "";
}

}  // namespace

std::string StoreRoot::ItemNames(const std::vector<ItemRefDto>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const ItemRefDto& item : items) {
        names.push_back(item.count > 1 ? fmt::format("{} ×{}", item.name, item.count) : item.name);
    }
    // Up to three names are written out. Four give the first two and "mais 2 itens"; the number
    // counts entries, so one entry of ×5 still adds one.
    if (names.size() <= 3) return Text::Join(names, ", ");
    return fmt::format("{}, {} e mais {} itens", names[0], names[1], names.size() - 2);
}

// Callers come through the coalescer rather than to LoadMissionsOnce directly; the account reset
// tells it to forget its load.
Task<> StoreRoot::LoadMissions() {
    return _missionLoads.Run([this] { return LoadMissionsOnce(); });
}

Task<> StoreRoot::LoadMissionsOnce() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto missions = co_await call.Ask(call->GetMissionsAsync(), "Falha ao carregar as missões: ");
    // A failed load leaves the missions on the page as they were, while a failed load of the pass
    // puts an error on it.
    if (!missions) co_return;

    _missions = *missions;
    _passPage->ShowMissions(*_missions);
    SetPassBadge();
}

Task<> StoreRoot::LoadPass() {
    return _passLoads.Run([this] { return LoadPassOnce(); });
}

Task<> StoreRoot::LoadPassOnce() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto pass = co_await call.Ask(call->GetPassAsync(), "Falha ao carregar o passe: ");
    if (!pass) co_return _passPage->ShowError();

    _pass = *pass;
    _passPage->ShowPass(*_pass);
    SetPassBadge();
}

void StoreRoot::SetPassBadge() {
    // A loaded pass is the better source for its count; the rewards summary stands in until then,
    // and 0 when there is neither. The missions follow the same rule. With 2 ready in the pass and
    // 3 in the summary, the badge goes by 2.
    const int levels = _pass ? _pass->ready : _rewards ? _rewards->passReady : 0;
    const int missions = _missions ? _missions->ready : _rewards ? _rewards->missionsReady : 0;
    // Writes the chosen counts back, so that the summary agrees with what was loaded later. The
    // object is shared, so its other holders see the change.
    if (_rewards) {
        _rewards->passReady = levels;
        _rewards->missionsReady = missions;
    }
    // The badge may not exist yet. The sum is made in 64 bits so that two large counts cannot
    // overflow.
    if (_passBadge) _passBadge->SetActive(int64_t{levels} + missions > 0);
}

Task<> StoreRoot::ClaimDaily() {
    // The four claim coroutines pass the same _busy flag to BeginCall, which the loads do not, and
    // stop quietly when they get no call.
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto result = co_await call.Ask(call->ClaimDailyAsync(), "Falha ao resgatar o bônus: ");
    result ? ApplyClaim(*result, "Bônus diário") : ShowToast(kClaimFailed);
}

Task<> StoreRoot::ClaimRescue() {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto result = co_await call.Ask(call->ClaimRescueAsync(), "Falha ao pedir socorro: ");
    result ? ApplyClaim(*result, "Fichas de socorro") : ShowToast("Não foi possível pedir agora");
}

// Takes over the rewards and the balance before looking at ok, because a refusal brings current
// data too. UpdateMenu can raise a toast of its own, so it has to run before the refusal or the
// win is announced.
void StoreRoot::ApplyClaim(const ClaimResultDto& result, std::string_view what) {
    _rewards = std::make_shared<RewardsDto>(result.rewards);
    _chips = _rewards->chips;
    UpdateMenu();
    _shopPage->Show(*_rewards);
    // The server's own reason is preferred; the general refusal text fills in when it gave none.
    if (!result.ok) return ShowToast(Text::Or(result.error, kRefused));

    AnnounceWin(fmt::format("{}: +{} fichas!{}", what, Chips(result.granted), StreakNews(result)));
    if (result.milestone && result.milestone->xp > 0) ExtrasChanged();
}

Task<> StoreRoot::ClaimMission(std::string id) {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto result = co_await call.Ask(call->ClaimMissionAsync(id), "Falha ao resgatar a missão: ");
    if (!result) co_return ShowToast(kClaimFailed);

    // As in ApplyClaim, the new state is stored and shown before the refusal is checked, so a
    // refused claim still refreshes the page and the menu.
    _missions = result->missions;
    _chips = _missions->chips;
    _passPage->ShowMissions(*_missions);
    UpdateMenu();
    if (!result->ok) co_return ShowToast(Text::Or(result->error, kRefused));

    AnnounceWin(fmt::format("Missão cumprida: +{} fichas e +{} XP!", Chips(result->granted), result->xp));
    LoadPass();  // the experience may have raised its level
}

void StoreRoot::ClaimPass(const std::string& track, int level) {
    // Captures copies of the track and the level, since the coroutine keeps the callable and may
    // outlive the caller's string.
    RunPassClaim([=](PokerClient& client) { return client.ClaimPassAsync(track, level); });
}

void StoreRoot::ClaimPassAll() {
    RunPassClaim(&PokerClient::ClaimPassAllAsync);
}

// Holds what both pass claims have in common: the callable makes the request, and the rest handles
// the same kind of reply. It is taken by value so that the coroutine owns it across the wait.
Task<> StoreRoot::RunPassClaim(std::function<Task<PassClaimDto>(PokerClient&)> claim) {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto result = co_await call.Ask(claim(*call.Client()), "Falha ao resgatar o prêmio do passe: ");
    if (!result) co_return ShowToast(kClaimFailed);

    _pass = result->pass;
    _chips = _pass->chips;
    _passPage->ShowPass(*_pass);
    UpdateMenu();
    if (!result->ok) co_return ShowToast(Text::Or(result->error, kRefused));

    // An empty list gives an empty string, which drops the " e " from the toast. The player's
    // items are loaded again only if the prize held some.
    const std::string items = ItemNames(result->items);
    AnnounceWin("Prêmio do passe: +" + Chips(result->granted) + " fichas" + (items.empty() ? "" : " e " + items) + "!");
    if (!result->items.empty()) LoadItems();
}

}  // namespace Devaze::Game
