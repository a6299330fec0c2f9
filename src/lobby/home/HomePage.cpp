/*
 * Puts the lobby page together and keeps its parts in step with one shared LobbyState. Update is
 * the full refresh: it runs UpdateLobby, which settles what is visible and fills the cards, and
 * then the parts that depend on chips, selection or rewards. Tick handles motion only. InHall and
 * CardCount decide between the card row and a hall. BuildInicioExtras stands apart and decorates
 * the menu around the page.
 */
#include "lobby/home/HomePage.h"

#include "lobby/LobbyPieces.h"
#include "platform/core/Clock.h"
#include "ui/kit/IconArt.h"
#include "ui/kit/MenuFx.h"

namespace Devaze::Game {
namespace {

struct DecorSuit {
    Vec2 anchor;
    float size;
};

constexpr std::array<DecorSuit, 7> kDecor{{{{0.04f, 0.28f}, 150},
                                           {{0.96f, 0.34f}, 130},
                                           {{0.5f, 0.97f}, 110},
                                           {{0.16f, 0.96f}, 120},
                                           {{0.84f, 0.93f}, 140},
                                           {{0.32f, 0.6f}, 90},
                                           {{0.68f, 0.6f}, 90}}};

void BuildDecor(const UiKit& app, Node& menu) {
    Node& decor = NewGroup(menu, "Decor");
    // The group would otherwise be drawn over what the menu already holds.
    decor.SendToBack();

    std::vector<MenuFx::Drift::Item> items;
    for (int i = 0; i < Count(kDecor); ++i) {
        Image& suit = app.Img(decor, "Suit" + std::to_string(i), LobbySuit(i % 4), kWhite.WithAlpha(0.06f));
        suit.SetKeepAspect().Pin(kDecor[i].anchor, Anchor::Center, {0, 0}, {kDecor[i].size, kDecor[i].size});
        // Each suit gets its own phase, speed and amplitude so that they don't drift in step: suit
        // 0 has speed 0.35 and amplitude 10, suit 6 has 0.71 and 22.
        const auto step = static_cast<float>(i);
        items.push_back({.node = suit,
                         .phase = 1.7f * step,
                         .speed = 0.35f + 0.06f * step,
                         .amplitude = 10 + 2 * step,
                         .rotation = i % 2 == 1 ? 14.f : -12.f});
    }
    decor.Attach<MenuFx::Drift>().Setup(std::move(items));
}

void BuildHelpButton(LobbyRoot& app, Node& stage) {
    Button& help = Place(app.Btn(stage, "COMO JOGAR", kBlue, 26), {1226, 30, 156, 64});
    help.OnClick([&app] { app.OpenTutorial(); });
    // With the icon the caption moves to its right and breaks into two smaller lines; without it
    // the button keeps its one-line caption.
    if (const Sprite icon = IconArt::Get("ic_ajuda")) {
        Place(app.Img(help, "Icon", icon), {4, 4, 56, 56}).SetKeepAspect();
        Stretch(help.Caption(), {.left = 58, .bottom = 6}).SetText("COMO\nJOGAR").SetFontSize(22).SetLineSpacing(0.85f);
    }
}

}  // namespace

// Members are built in the order of their declaration, not of this list. Row has to be declared
// before Cards, which is built inside Row's content.
HomePage::HomePage(LobbyRoot& app, Node& page)
    : Row(app, page),
      Cards(app, Row.Content()),
      Rooms(app, page),
      _lobby(app.Lobby()),
      _gameTabs(app, page),
      _tiles(app, page),
      _casinoHome(app, page),
      _headers(app, page),
      _shortcuts(app, page),
      _play(app, page) {
    page.Attach<MenuFx::FadeSlideIn>();
    // Only the lobby part runs here; the shortcuts and the play button get their data at the first
    // Update.
    UpdateLobby();
}

void HomePage::Update(const RewardsDto* rewards) {
    UpdateLobby();
    _casinoHome.Update(_lobby.Chips);
    _play.UpdatePlayButton(_lobby, Rooms.SelectedItem());
    _shortcuts.UpdateShortcuts(_lobby, rewards);
}

void HomePage::UpdateLobby() {
    // Only this category marks a recommended tier; -1 stands for no mark.
    const TierDto* pick = _lobby.Cat == LobbyCat::Devaze ? _lobby.BestAffordable() : nullptr;
    Cards.Fill(std::min(CardCount(), MaxCards), pick ? _lobby.TierIndex(pick->id) : -1);
    Row.SetShown(_lobby.Cat && !InHall());
    Rooms.UpdateHall();
    _gameTabs.Update(_lobby);
    _tiles.ApplyLobbyVisibility(_lobby);
    _tiles.UpdateLobbyTiles(_lobby);
    _headers.Update(_lobby);
    _play.ApplyVisibility(_lobby, InHall());
}

void HomePage::UpdateSocialDots(const SocialNews& news) const {
    _tiles.UpdateSocialDots(news);
    _gameTabs.SetSocialDot(news.missionsReady > 0 || news.newAchievements || news.albumNew);
}

void HomePage::Tick() {
    Row.UpdateCardRow();
    // Swings between 0.48 and 1. Cards and halls get the same value, so they glow together.
    const auto pulse = static_cast<float>(0.74 + 0.26 * std::sin(2.4 * Clock::Unscaled()));
    Cards.Pulse(pulse);
    Rooms.TickHall(pulse);
}

bool HomePage::InHall() const {
    const std::optional<HallKind> kind = _lobby.CurrentHallKind();
    return kind && Rooms.HallActive(*kind);
}

// The hall test comes first, so an open hall leaves no cards whatever the category. With no
// category open the count still comes from a tournament list, but UpdateLobby hides the row then.
int HomePage::CardCount() const {
    if (InHall()) return 0;
    if (_lobby.Cat == LobbyCat::Devaze) return Count(_lobby.Tiers);
    if (_lobby.Cat == LobbyCat::BjMesas) return Count(_lobby.BlackjackTiers);
    return _lobby.CatIsBjTour() ? Count(_lobby.BjView) : Count(_lobby.TourView);
}

void BuildInicioExtras(LobbyRoot& app, const Page& menu) {
    BuildDecor(app, menu.root);
    BuildHelpButton(app, menu.stage);
}

}  // namespace Devaze::Game
