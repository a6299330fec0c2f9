/*
 * Shows the achievements as rows that Build makes anew from _data each time. Opening the panel
 * empties it and starts Load, which fetches and draws the list and then, if some are new, tells
 * the server that they were seen. Claim sends one id or the mark for all, takes over the list that
 * comes with the reply, and hands the chips, the toast and the count of new ones to the root.
 * Build reads _data, so both paths store the reply before they call it.
 */
#include "store/rewards/AchievementsPanel.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "store/StoreStyle.h"
#include "store/rewards/RewardTexts.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/IconArt.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

constexpr const char* kAll = "*";
constexpr float kRowStep = 120;
constexpr Color kClaimedGreen{0.3f, 0.62f, 0.38f};

bool IsReady(const AchievementDto& achievement) {
    return achievement.status == "ready";
}

bool IsClaimed(const AchievementDto& achievement) {
    return achievement.status == "claimed";
}

// A target of 0 counts as 1, which avoids a division by zero. Progress past the target is not
// capped here: 12 of 10 gives 1.2.
double Fraction(const AchievementDto& achievement) {
    return static_cast<double>(achievement.progress) / std::max(achievement.target, 1);
}

/// Lower comes first: the ready ones, then those in progress from the nearest, then the rest.
std::pair<int, double> Rank(const AchievementDto& achievement) {
    // The sort is ascending, so the fraction is negated: 9 of 10 gives -0.9 and comes before 5 of
    // 10 with -0.5. Any status other than "locked" and "ready" falls into the last group.
    if (achievement.status == "locked") return {1, -Fraction(achievement)};
    return {IsReady(achievement) ? 0 : 2, 0};
}

// One line for each part that is present, three at the most. An item without an id adds none.
std::string RewardText(const AchievementRewardDto& reward) {
    std::vector<std::string> lines;
    if (reward.chips > 0) lines.push_back("+" + Chips(reward.chips) + " fichas");
    if (reward.xp > 0) lines.push_back(fmt::format("+{} XP", reward.xp));
    if (reward.item && !reward.item->id.empty()) lines.push_back("Título " + Collection::TitleName(reward.item->id));
    return Text::Join(lines, "\n");
}

std::string SummaryText(const AchievementsDto& all) {
    std::string claimed = fmt::format("{} de {} resgatadas", all.claimed, all.total);
    if (all.ready <= 0) return claimed;
    return claimed + "  ·  " + PageStyle::Counted(all.ready, "pronta para resgatar", "prontas para resgatar");
}

}  // namespace

AchievementsPanel::AchievementsPanel(StoreRoot& app)
    : OverlayOf(app, "AchievementsPanel", "CONQUISTAS", Lux::GoldLight) {
    _summary =
        Place(App.T(Stage, "Summary", 32, Align::Left, kWhite.WithAlpha(0.8f), FontStyle::Bold), {80, 116, 900, 50});
    _claimAll = Place(App.Btn(Stage, "RESGATAR TUDO", kAmber, 34), {1360, 108, 480, 70});
    _claimAll->OnClick([this] { Claim(kAll); });
    _list = ScrollList(Stage, {80, 190, 1760, 760});
}

void AchievementsPanel::OnOpen() {
    _summary->SetText(RewardTexts::kLoading);
    _claimAll->Hide();
    // Emptied before the request goes out, so rows from an earlier opening can't be tapped while
    // the new list is on its way.
    _list.Clear();
    Load();
}

Task<> AchievementsPanel::Load() {
    constexpr const char* kFailure = "Falha ao carregar as conquistas: ";
    const ServerCall call = App.BeginCall();
    if (!call) co_return;

    auto reply = co_await call.Ask(call->GetAchievementsAsync(), kFailure);
    if (reply) {
        _data = *reply;
        Build();
        // With nothing new there is nothing to mark as seen, and the second request is saved.
        if (_data.newCount < 1) co_return;
        // Reuses the variable of the first request, so the test below sees the outcome of
        // whichever request came last, and a failure of either ends in the same text.
        reply = co_await call.Ask(call->SeeAchievementsAsync(), kFailure);
    }
    if (reply) {
        // Only the count is taken from the second reply. The list drawn above stays as it is.
        _data.newCount = reply->newCount;
        App.SetAchievementsNew(reply->newCount);
    } else {
        _summary->SetText(RewardTexts::kLoadFailed);
    }
}

void AchievementsPanel::Build() {
    _summary->SetText(SummaryText(_data));
    _claimAll->SetActive(_data.ready > 0);

    std::vector<AchievementDto> sorted = _data.list;
    // Works on a copy, so _data keeps the server's order. The sort is stable: achievements of
    // equal rank, such as two ready ones, stay in that order too.
    std::ranges::stable_sort(sorted, {}, Rank);
    const auto shown = ShownRows::Of(sorted);
    _list.Clear();
    for (int i = 0; i < Count(shown); ++i) BuildRow(shown[i], kRowStep * i);
    // Counted from the same rows that were built, so the scroll range ends with the last one.
    // Three rows stand at 0, 120 and 240 and need a height of 360.
    _list.SetHeight(kRowStep * Count(shown), false);
}

void AchievementsPanel::BuildRow(const AchievementDto& achievement, float y) {
    const bool ready = IsReady(achievement), claimed = IsClaimed(achievement);
    Image& row = Place(App.Card(_list.Content, "Row", ready), {0, y, 1760, 112}).SetAlpha(claimed ? 0.55f : 1);
    BuildBadge(row, achievement);

    const Color nameColor = ready || claimed ? Lux::GoldLight : kWhite;
    Place(App.T(row, "Name", 32, Align::Left, nameColor, FontStyle::Bold), {112, 8, 760, 46})
        .SetText(achievement.title);
    Place(App.T(row, "Desc", 26, Align::Left, kWhite.WithAlpha(0.65f)), {112, 52, 800, 34}).SetText(achievement.desc);
    ProgressBar(App, row, {112, 90, 520, 12}).Show(Fraction(achievement), 0, claimed ? kClaimedGreen : Lux::Gold);
    Place(App.T(row, "Progress", 24, Align::Left, kWhite.WithAlpha(0.6f)), {646, 80, 260, 30})
        .SetText(Chips(achievement.progress) + " / " + Chips(achievement.target));

    const Color rewardColor = ready ? Lux::Mint : kWhite.WithAlpha(0.75f);
    Label& reward = Place(App.T(row, "Reward", 32, Align::Right, rewardColor, FontStyle::Bold), {930, 14, 500, 84});
    reward.SetWrap().SetText(achievement.reward ? RewardText(*achievement.reward) : "");
    reward.SetBestFit(16, reward.FontSize());  // three lines would reach into the next row

    constexpr Rect kAction{1470, 20, 260, 72};
    if (ready) {
        // The button holds its own copy of the id, because the achievement belongs to a list that
        // is local to Build and gone by the time of a tap.
        Place(App.Btn(row, "RESGATAR", kGreen, 30), kAction).OnClick([this, id = achievement.id] { Claim(id); });
    } else {
        Place(App.T(row, "State", 28, Align::Center, claimed ? Lux::Mint : Lux::Muted, FontStyle::Bold), kAction)
            .SetText(claimed ? "RESGATADA" : "EM ANDAMENTO");
    }
}

// The mark follows the status: gold with "!" when ready, green with a check when claimed, and a
// faint disc without a mark in any other state.
void AchievementsPanel::BuildBadge(Node& row, const AchievementDto& achievement) const {
    Image& badge = Place(App.Img(row, "Badge", App.CircleSprite(), kWhite.WithAlpha(0.14f)), {24, 24, 64, 64});
    const auto mark = [&](std::string_view text, Color color) {
        Stretch(App.T(badge, "Mark", 36, Align::Center, color, FontStyle::Bold)).SetText(text);
    };
    if (IsReady(achievement)) {
        badge.SetColor(Lux::Gold);
        mark("!", Lux::GoldInk);
    } else if (IsClaimed(achievement)) {
        badge.SetColor(kClaimedGreen);
        // When the lookup gives no sprite, a check mark written as text takes its place.
        if (const Sprite check = IconArt::Get("acao_check")) {
            Stretch(App.Img(badge, "Check", check), Insets::All(6)).SetKeepAspect();
        } else {
            mark("✓", kWhite);
        }
    }
}

// Takes the id by value, so the coroutine has its own copy while it waits for the server, whatever
// becomes of the button that started it.
Task<> AchievementsPanel::Claim(std::string id) {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    const auto reply =
        co_await call.Ask(id == kAll ? call->ClaimAllAchievementsAsync() : call->ClaimAchievementAsync(id),
                          "Falha ao resgatar conquista: ");
    // No reply means that the request failed. A reply that is not ok is a refusal by the server,
    // handled further down, and may bring its own text.
    if (!reply) co_return App.ShowToast(RewardTexts::kClaimFailed);

    const bool hasList = !reply->achievements.list.empty();
    // A refusal can bring a list too, and then the rows are redrawn from it. An empty list counts
    // as none: taking it over would wipe the panel after a claim.
    if (hasList) _data = reply->achievements;
    if (hasList || reply->ok) Build();
    if (!reply->ok) co_return App.ShowToast(Text::Or(reply->error, RewardTexts::kClaimRefused));

    // Reached only by a granted claim, so neither a failure nor a refusal touches the chips.
    App.AddChips(reply->granted);
    const std::string xp = reply->xp > 0 ? fmt::format("  ·  +{} XP", reply->xp) : "";
    App.ShowToast("Conquista resgatada: +" + Chips(reply->granted) + " fichas" + xp);
    Sfx::Play(Sfx::Kind::Win);
    // This is the count from the reply if it brought a list, and otherwise the one already held.
    App.SetAchievementsNew(_data.newCount);
    App.ExtrasChanged();
}

}  // namespace Devaze::Game
