/*
 * Builds one pill for each of four games, a social button and an offer button, all in one row,
 * then restyles the pills from the lobby's state. The game's number is the key throughout: it
 * picks the pill's slot, its place in the row and its entries in the tables. Taps only call the
 * lobby, and the looks change at the next Update. Poker and blackjack get a fresh head count
 * there, while the other two keep the status set in the constructor.
 */
#include "lobby/home/GameTabs.h"

#include "lobby/LobbyPieces.h"
#include "lobby/News.h"
#include "lobby/tiles/TileArt.h"

namespace Devaze::Game {
namespace {

// Indexed by LobbyGame, as are the two tables below and _gamePills, so a change in the order of
// that enum must be made here too.
constexpr std::array GameNames{"POKER", "BLACKJACK", "TRUCO", "CORINGA"};
constexpr std::array<int, 4> kGameSuits{kSpades, kHearts, kDiamonds, kClubs};
constexpr std::array<Color, 4> GameIconColors{
    {Lux::RoyalHi, {0.25f, 0.82f, 0.54f}, {0.95f, 0.50f, 0.40f}, {0.74f, 0.52f, 0.96f}}};

Label& AddName(const UiKit& app, Node& button, Rect area, std::string_view name) {
    return SetDisplay(Place(app.T(button, "Label", 34, Align::Left, Lux::Gold), area)).SetBestFit(20, 24).SetText(name);
}

// Sets text and colour in both branches, because the same label goes back and forth between them
// as the count changes. Zero or less reads as free tables.
void ShowPlaying(Label& line, int64_t players) {
    if (players > 0) {
        line.SetText(std::to_string(players) + " jogando agora").SetColor(Lux::Mint);
    } else {
        line.SetText("Mesas livres").SetColor(Lux::Muted);
    }
}

}  // namespace

GameTabs::GameTabs(LobbyRoot& app, Node& page) : _row(NewGroup(page, "GameTabs")) {
    for (const LobbyGame game : {GamePoker, GameBlackjack, GameTruco, GameCoringa}) BuildPill(app, game);
    // Must follow the loop above, since BuildPill is what creates the `playing` labels.
    _gamePills[GameTruco].playing->SetText("Online");
    _gamePills[GameCoringa].playing->SetText("Novo!").SetColor({1, 0.62f, 0.36f});
    BuildSocialButton(app);
    app.AddOfertaButton(_row, {1272, 148, 176, 96}, false);
}

void GameTabs::BuildPill(LobbyRoot& app, LobbyGame game) {
    Pill& pill = _gamePills[game];
    pill.button = MakeTileButton(_row, "Game" + std::to_string(game), {}, [&app, game] { app.SetGame(game); }, 0.6f);
    // Pills are 290 wide at steps of 296. The last one, game 3, runs from x 948 to 1238 and so
    // ends before the offer at 1272.
    Button& button = Place(*pill.button, {60 + 296 * static_cast<float>(game), 148, 290, 96});

    // Without suit art the plain lobby suit takes its place, in a smaller box with the same centre
    // line.
    const Sprite art = IconArt::Suit(kGameSuits[game]);
    pill.icon = app.Img(button, "Suit", art ? art : LobbySuit(kGameSuits[game])).SetKeepAspect();
    Place(*pill.icon, art ? Rect{18, 14, 68, 68} : Rect{24, 20, 56, 56});
    pill.label = AddName(app, button, {92, 8, 190, 46}, GameNames[game]);
    pill.playing = Place(app.T(button, "State", 20, Align::Left, Lux::Mint), {92, 54, 190, 32}).SetBestFit(14, 20);
    pill.mark = Place(app.Img(button, "Mark", GameColors[game], true), {12, 86, 266, 6});
}

void GameTabs::BuildSocialButton(LobbyRoot& app) {
    Button& button = MakeTileButton(_row, "Social", Lux::Well(), [&app] { app.OpenSub(SubSocial); });
    Place(button, {1460, 148, 380, 96});
    if (const Sprite art = IconArt::Get("ic_social")) {
        Place(app.Img(button, "Icon", art), {16, 12, 72, 72}).SetKeepAspect();
    } else {
        AddRing(app, Place(app.Img(button, "Icon", StockAvatar(3)), {22, 18, 60, 60}));
    }
    AddName(app, button, {98, 8, 270, 46}, "SOCIAL");
    Place(app.T(button, "State", 20, Align::Left, Lux::Muted), {98, 54, 270, 32}).SetText("Amigos · Clubes · Missões");
    _socialDot = AddDot(app, button, {346, -8, 28, 28});
}

void GameTabs::Update(const LobbyState& lobby) const {
    _row->SetActive(lobby.AtTop());
    // The styling goes on while the row is hidden, so it is already right when the player comes
    // back to the top.
    for (int game = 0; game < Count(_gamePills); ++game) StyleGameTab(game, game == lobby.Game);
    for (const LobbyGame game : {GamePoker, GameBlackjack})
        ShowPlaying(_gamePills[game].playing, lobby.PlayingNow(game));
}

void GameTabs::StyleGameTab(int game, bool active) const {
    const Pill& pill = _gamePills[game];
    pill.button->SetSprite(active ? Lux::Panel(true) : Lux::Well()).SetAlpha(active ? 1 : 0.75f);
    pill.label->SetColor(active ? Lux::Gold : Lux::Ink.WithAlpha(0.6f));
    // The clubs art stands for the whole set: if it is there, icons are tinted white, else each
    // takes its game's colour. Only the alpha tells the active pill from the rest.
    pill.icon->SetColor(IconArt::Suit(kClubs) ? kWhite.WithAlpha(active ? 1 : 0.7f)
                                              : GameIconColors[game].WithAlpha(active ? 1 : 0.5f));
    pill.mark->SetActive(active);
}

}  // namespace Devaze::Game
