/*
 * Fills the profile page from a profile, the collection and the player's picks. Show stores the
 * user and the avatar, and ends in ShowItems, which redraws what depends on them. Picking an
 * avatar or a tab goes through ShowItems as well, so the portrait, the ring and the visible shelf
 * change together. If the page is hidden, ShowItems only leaves a flag, which the tick handler
 * acts on later.
 */
#include "social/profile/ProfilePage.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/widgets/InputField.h"
#include "root/LevelProgress.h"
#include "social/profile/ItemShelf.h"
#include "social/profile/ItemTracks.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

constexpr Color kSuccess{0.55f, 0.95f, 0.6f}, kFailure{1, 0.5f, 0.45f};

std::string TitleLine() {
    const std::string name = Collection::TitleName(Collection::Title());
    return name.empty() ? "Sem título (escolha na aba Títulos)" : "Título: " + name;
}

std::string TicketLine() {
    const auto items = Collection::Items();
    if (!items) return "Ingressos de torneio: 0";
    std::vector<std::string> tickets;
    for (const TicketViewDto& ticket : items->tickets) {
        tickets.push_back(fmt::format("{} ×{}", Text::Replace(ticket.name, "Ingresso ", ""), ticket.count));
    }
    return "Ingressos: " + Text::Join(tickets, "   ·   ");
}

}  // namespace

ProfilePage::ProfilePage(SocialRoot& app, Node& stage) : Root(Stretch(stage.Add("ProfilePage"))), _app(app) {
    Root->Hide();
    BuildIdentity();
    BuildLevel();
    BuildItems();
    BuildStats();
    BuildLinks();
    // Forget writes to the widgets, so the builders have to run first. The album dot's handler
    // below needs them for the same reason.
    Forget();

    // Catches up on a redraw that was put off or that Forget asked for.
    Root->OnTick([this] {
        if (_itemsStale) ShowItems();
    });
    const auto showAlbumDot = [this] { _albumDot->SetActive(Collection::AlbumNew()); };
    showAlbumDot();
    _subscriptions += Collection::AlbumNewChanged.Subscribe(showAlbumDot);
    // A reset of the collection clears the album's mark, and raises only this.
    _subscriptions += Collection::Changed.Subscribe(showAlbumDot);
    _subscriptions += app.AccountReset.Subscribe([this] { Forget(); });
}

// Defined here because destroying the shelves needs the full ItemShelf type, which the header only
// declares.
ProfilePage::~ProfilePage() = default;

void ProfilePage::Forget() {
    _userId.clear();
    _selected = 0;
    _itemsStale = true;
    _name->SetText("");
    _level->SetText("");
    _xpText->SetText("");
    _xpFill->Hide();
    for (Label& value : _statValues) value.SetText("-");
    SetMessage("", false);
}

void ProfilePage::Show(const ProfileDto& profile, const std::string& userId) {
    // Set before Select below, which may redraw at once and makes the avatar's seed from this id.
    _userId = userId;
    _name->SetText(SafeText::Name(profile.name));
    _level->SetText(fmt::format("Nível {}", profile.level));
    _xpText->SetText(fmt::format("{} / {} XP", profile.xp, profile.xpNext));
    // Progress of 0.5 gives a bar of 640 * 0.5 = 320.
    _xpFill->SetSize({XpBarW * LevelProgress(profile), _xpFill->Height()});
    _xpFill->Show();
    ShowStats(profile);
    Select(profile.avatar);
}

void ProfilePage::ShowStats(const ProfileDto& profile) {
    const StatsDto& stats = profile.stats;
    const auto* handName = ItemAt(PageStyle::HandNames, stats.bestHand);
    const auto& [played, won, winRate, biggestPot, bestHand, xp] = _statValues;
    played->SetText(std::to_string(stats.handsPlayed));
    won->SetText(std::to_string(stats.handsWon));
    // 37 wins in 120 hands are 30.8, shown as 31%. Without hands the dash also avoids a division
    // by zero.
    winRate->SetText(stats.handsPlayed > 0 ? fmt::format("{}%", RoundToInt(100.0 * stats.handsWon / stats.handsPlayed))
                                           : "-");
    biggestPot->SetText(stats.biggestPot > 0 ? PageStyle::Chips(stats.biggestPot) : "-");
    bestHand->SetText(handName ? *handName : "-");
    xp->SetText(PageStyle::Chips(profile.xp));
}

void ProfilePage::ShowItems() {
    // A hidden page keeps the flag set and stops here; a shown one clears it and draws. Only the
    // current category's shelf is refreshed, and the others catch up when their tab is chosen.
    _itemsStale = !Root->IsShown();
    if (_itemsStale) return;

    _big->SetSprite(Avatars::SpriteOf(Avatars::Seed(_selected, _userId), 160));
    _app.ApplyFrame(_bigRing, Collection::Frame(), PageStyle::Gold);
    _shelves[_category]->Show(_selected, _userId);
    _titleText->SetText(TitleLine());
    _ticketText->SetText(TicketLine());
}

void ProfilePage::SetMessage(std::string_view text, bool error) {
    _message->SetText(text).SetColor(error ? kFailure : kSuccess);
    // Also removes the "equipando..." that OnSlot wrote, once EquipItem reports its outcome.
    _info->SetText("");
}

void ProfilePage::SetCategory(int index) {
    // Has to come before _category changes, or the old shelf would stay on screen with the new
    // one.
    _shelves[_category]->Hide();
    _category = index;
    _tabs.Light(index);
    _info->SetText("");
    ShowItems();
}

// An item not owned yields a hint on how to get it. Other kinds than avatars are equipped at once
// through the root, while an avatar is only selected and waits for the Salvar button. An avatar id
// that is not a number does nothing.
void ProfilePage::OnSlot(std::string_view kind, const ItemViewDto& item) {
    if (!item.owned) {
        _info->SetText(item.name + " — " + ItemTracks::TrackHint(kind, item)).SetColor(Lux::GoldLight);
    } else if (kind != "avatar") {
        _info->SetText(item.name + " — equipando...").SetColor(Lux::Muted);
        _app.EquipItem(std::string(kind), item.id);
    } else if (const auto number = Text::ParseInt(item.id)) {
        Select(*number);
        _info->SetText("Avatar escolhido. Toque em Salvar para confirmar.").SetColor(Lux::Muted);
    }
}

void ProfilePage::Select(int avatar) {
    _selected = avatar;
    ShowItems();
}

}  // namespace Devaze::Game
