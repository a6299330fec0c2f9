/*
 * Runs the illustrated halls: builds each one when its art is first asked for, tracks the selected
 * and recommended table, and enters the chosen one. Items are made afresh from the lobby state
 * whenever they are needed, so only indices are kept between calls, and these are checked against
 * the current list before use. `UpdateHall` redraws the visible hall, while `TickHall` does the
 * light recurring work of pulsing the glow and polling for Omaha tables. Omaha tiers are the one
 * list stored here, filled by a coroutine.
 */
#include "lobby/halls/Halls.h"

#include <fmt/core.h>

#include "lobby/LobbyPieces.h"
#include "lobby/Omaha.h"
#include "ui/Formats.h"
#include "ui/art/ArtCache.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

/// The Hold'em and Omaha halls share their pictures.
ArtCache<Sprite> Pictures;

// Cached by the full path, so two halls that name the same folder share one loaded picture.
Sprite LoadLobbyArt(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}/{}", folder, name);
    return Pictures.Get(path, [&] { return Texture::Load(path); });
}

/// The picture on the stage, continued past each edge by its mirror image, for screens of other shapes.
void AddBackdrop(const UiKit& app, Node& page, const Sprite& picture) {
    // The stage itself is column 0, row 0. Its neighbours are centred one stage away, as at -0.5
    // of the width for column -1, and flipped by a negative scale so that the edges meet without a
    // seam.
    const Vec2 size{StageW, StageH};
    for (const int column : {-1, 0, 1}) {
        for (const int row : {-1, 0, 1}) {
            const std::string name = column == 0 && row == 0 ? "HallBg" : fmt::format("HallBgExt{}_{}", column, row);
            Image& copy = PlaceCentered(app.Img(page, name, picture), (Vec2(column, row) + 0.5f) * size, size);
            copy.SetScale(Vec2(column == 0 ? 1 : -1, row == 0 ? 1 : -1));
        }
    }
}

}  // namespace

// The pages start hidden until `UpdateHall` picks one. Only the first hall is built here; the
// others wait for `EnsureHall`.
Halls::Halls(LobbyRoot& app, Node& page) : _app(app), _omahaPoll(Omaha::kPollSeconds) {
    for (int i = 0; i < Count(_halls); ++i) {
        _halls[i].page = NewGroup(page, fmt::format("Hall{}", SpecOf(static_cast<HallKind>(i)).name));
        _halls[i].page->Hide();
    }
    EnsureHall(HallKind::Devaze);
}

bool Halls::EnsureHall(HallKind kind) {
    Hall& hall = HallFor(kind);
    // `tried` is set before loading, so a hall whose backdrop is missing isn't looked for again.
    // The backdrop alone decides whether the hall gets built.
    if (!std::exchange(hall.tried, true)) {
        if (const Sprite backdrop = LoadLobbyArt(SpecOf(kind).folder, "hall")) BuildHall(kind, backdrop);
    }
    return !hall.tables.empty();
}

void Halls::BuildHall(HallKind kind, const Sprite& backdrop) {
    Hall& hall = HallFor(kind);
    const HallSpec& spec = SpecOf(kind);
    AddBackdrop(_app, hall.page, backdrop);
    hall.hint =
        Place(_app.T(hall.page, "Hint", 24, Align::Right, Lux::GoldLight, FontStyle::Bold), {1000, 148, 840, 96});
    CasinoUi::WithShadow(hall.hint).SetBestFit(18, 24).SetText(spec.hint);

    for (int i = 0; i < Count(spec.slots); ++i) {
        const Sprite art = LoadLobbyArt(spec.folder, fmt::format("{}{}", spec.prefix, i));
        // The callback captures `this`, so this object must stay at its address as long as the
        // tables live. A missing table picture is no obstacle, as `HallTable` paints a substitute.
        hall.tables.emplace_back(_app, hall.page, spec, i, art, [this, kind, i] { OnHallTap(kind, i); });
    }
}

// With more entries than places some would be unreachable, so the hall steps aside. An empty list
// is accepted except for `Devaze`, which lets Omaha show its loading hint.
bool Halls::HallActive(HallKind kind) const {
    const int places = Count(HallFor(kind).tables);
    if (places == 0) return false;
    const int entries = Count(ItemsOf(kind));
    return entries <= places && (entries > 0 || kind != HallKind::Devaze);
}

std::optional<HallKind> Halls::VisibleHall() const {
    const auto kind = _app.Lobby().CurrentHallKind();
    return kind && HallActive(*kind) ? kind : std::nullopt;
}

int Halls::HallRecommended(HallKind kind) const {
    if (kind == HallKind::Devaze) {
        const TierDto* best = _app.Lobby().BestAffordable();
        return best ? _app.Lobby().TierIndex(best->id) : -1;
    }
    const std::vector<HallItem> items = ItemsOf(kind);
    int choice = -1;
    for (int i = 0; i < Count(items); ++i) {
        // The last entry that the wallet covers `bankroll` times wins; failing that, the first
        // affordable one. With 1,000 chips, a bankroll of 20 and minimum bets of 10, 50 and 100,
        // the choice is 50, since 50 x 20 is still within the wallet and 100 x 20 is not. The
        // product is 64-bit so that large prices can't overflow.
        const bool comfortable = int64_t{items[i].need} * SpecOf(kind).bankroll <= _app.ChipsNow();
        if (items[i].can && (comfortable || choice < 0)) choice = i;
    }
    return choice;
}

void Halls::ResetHallSelection(HallKind kind) {
    // With nothing affordable the recommendation is -1, and the first table is selected instead.
    HallFor(kind).selected = std::max(HallRecommended(kind), 0);
}

std::optional<HallItem> Halls::SelectedItem() const {
    const auto kind = VisibleHall();
    if (!kind) return std::nullopt;
    const std::vector<HallItem> items = ItemsOf(*kind);
    const HallItem* item = ItemAt(items, HallFor(*kind).selected);
    // Returns a copy, because `item` points into the local vector.
    return item ? std::optional(*item) : std::nullopt;
}

// Returns true for a selected table that the player can't afford, although nothing is entered: the
// result tells whether a selection exists, not whether play began.
bool Halls::HallPlaySelected() {
    const std::optional<HallItem> item = SelectedItem();
    if (item && item->can) HallEnter(VisibleHall().value(), *item);
    return item.has_value();
}

void Halls::OnHallTap(HallKind kind, int index) {
    const std::vector<HallItem> items = ItemsOf(kind);
    const HallItem* item = ItemAt(items, index);
    if (!item) return;
    // Entering takes a tap on the table already selected, so a preselected one is entered at the
    // first tap.
    if (item->can && HallFor(kind).selected == index) return HallEnter(kind, *item);

    HallFor(kind).selected = index;
    if (!item->can) {
        const int64_t missing = int64_t{item->need} - _app.ChipsNow();
        _app.ShowToast(fmt::format("Faltam {} fichas {}", PageStyle::Chips(missing), SpecOf(kind).shortFor));
    }
    _app.UpdateMenu();
}

void Halls::HallEnter(HallKind kind, const HallItem& item) {
    switch (kind) {
        case HallKind::Devaze: _app.EnterTableAsync(item.id); break;
        case HallKind::Omaha: Omaha::Enter(_app, item.id); break;
        case HallKind::Blackjack: _app.EnterBlackjack(item.id, ""); break;
        case HallKind::VideoPoker: _app.OnCasinoPlayClicked(); break;
    }
}

void Halls::UpdateHall() {
    const auto kind = VisibleHall();
    // The test of `kind` must come first, as it protects the dereference when no hall is visible.
    for (Hall& hall : _halls) hall.page->SetActive(kind && &hall == &HallFor(*kind));
    if (!kind) return;

    Hall& hall = HallFor(*kind);
    const std::vector<HallItem> items = ItemsOf(*kind);
    // The selection starts at -1 and may outlive a shrinking list, so it is repaired before the
    // tables are drawn.
    if (!ItemAt(items, hall.selected)) ResetHallSelection(*kind);
    hall.recommended = HallRecommended(*kind);
    const bool loading = kind == HallKind::Omaha && items.empty();
    hall.hint->SetText(loading ? "Carregando as mesas de Omaha..." : SpecOf(*kind).hint);

    for (int i = 0; i < Count(hall.tables); ++i) {
        if (i < Count(items)) {
            hall.tables[i].Show(items[i], i == hall.selected, i == hall.recommended);
        } else {
            hall.tables[i].Hide();
        }
    }
}

void Halls::TickHall(float pulse) {
    const auto kind = _app.Lobby().CurrentHallKind();
    // A hall can be current and still hidden, and then it neither polls nor pulses.
    if (!kind || !HallFor(*kind).page->IsShown()) return;
    if (kind == HallKind::Omaha && _omahaPoll.Due()) LoadOmahaTiers();

    const Hall& hall = HallFor(*kind);
    if (const HallTable* table = ItemAt(hall.tables, hall.recommended)) table->SetGlow(pulse);
}

Task<> Halls::LoadOmahaTiers() {
    const ServerCall call = _app.BeginCall(_omahaLoading);
    if (!call) co_return;
    // Restarted only once a call has begun, so an attempt turned away above doesn't postpone the
    // next one.
    _omahaPoll.Restart();

    const auto tiers = co_await Omaha::FetchTiers(&call);
    // Read after the wait, since the player may have left the category meanwhile. The tiers are
    // stored either way, but the toast and the menu update are for a player still there.
    const bool open = _app.Lobby().Cat == LobbyCat::Omaha;
    if (!tiers) {
        // After a failure the earlier tiers stay in use, and the toast appears only if there are
        // none to show.
        if (open && _omahaTiers.empty()) _app.ShowToast("Não foi possível carregar as mesas de Omaha agora");
        co_return;
    }
    _omahaTiers = *tiers;
    if (!ItemAt(_omahaTiers, HallFor(HallKind::Omaha).selected)) ResetHallSelection(HallKind::Omaha);
    if (open) _app.UpdateMenu();
}

}  // namespace Devaze::Game
