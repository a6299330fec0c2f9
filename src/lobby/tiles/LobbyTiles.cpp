/*
 * Builds the lobby's groups of tiles and ties each tap to a call on LobbyRoot. The constructor
 * makes all seven groups up front, and ApplyLobbyVisibility then switches between them without
 * rebuilding anything. Ordinary tiles live in one deque, and pointers are kept to those whose
 * texts change later. The status updates dereference these pointers unchecked, so every builder
 * has to run first, as the constructor ensures.
 */
#include "lobby/tiles/LobbyTiles.h"

#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

constexpr Color kBronze{0.8f, 0.5f, 0.22f};
constexpr Color kViolet{0.56f, 0.33f, 0.86f};
constexpr Color kCrimson{0.82f, 0.21f, 0.32f};
constexpr Color kHoney{0.9f, 0.7f, 0.18f};
constexpr Color kOrchid{0.62f, 0.24f, 0.66f};
constexpr Color kJade{0.17f, 0.6f, 0.45f};
constexpr Color kCobalt{0.24f, 0.44f, 0.94f};

/// The width of the cards on a tall tile.
constexpr float ArtCardW = 210;
constexpr float kSocialHeight = 304;

// Shares its top and height with HeroTile, so both kinds line up in one row that ends at 916.
Rect Tall(float x, float width) {
    return {x, 268, width, 648};
}

// Cells are 40 apart both ways: column 2, row 1 starts at x = 1280, y = 612 and ends at 916, level
// with the tall tiles.
Rect SocialCell(float column, float row) {
    return {80 + 600 * column, 268 + 344 * row, 560, kSocialHeight};
}

TileArt FourCards() {
    return CardFan({"As", "Kh", "Qd", "Jc"}, {0.86f * ArtCardW, 64, 10});
}

TileArt Pair(const std::string& left, const std::string& right) {
    return CardFan({left, right}, {0.86f * ArtCardW, 90, 9});
}

}  // namespace

// Each group is stored under its game or sub-page index before its builder fills it;
// ApplyLobbyVisibility relies on those indexes matching the values in LobbyState.
LobbyTiles::LobbyTiles(LobbyRoot& app, Node& page) : _app(app) {
    BuildPokerGrid(_lobbyGrid[GamePoker] = NewGroup(page, "PokerGrid"));
    BuildTournamentsPage(_subPages[SubTorneios] = NewGroup(page, "SubTorneios"));
    BuildModesPage(_subPages[SubModos] = NewGroup(page, "SubModos"));
    BuildBlackjackGrid(_lobbyGrid[GameBlackjack] = NewGroup(page, "BlackjackGrid"));
    BuildTrucoGrid(_lobbyGrid[GameTruco] = NewGroup(page, "TrucoGrid"));
    BuildCoringaGrid(_lobbyGrid[GameCoringa] = NewGroup(page, "CoringaGrid"));
    BuildSocialPage(_subPages[SubSocial] = NewGroup(page, "SubSocial"));
}

// A grid needs the lobby to be at its top level, and a sub-page needs that no category is open. A
// Sub that matches no index hides all the sub-pages.
void LobbyTiles::ApplyLobbyVisibility(const LobbyState& lobby) const {
    for (int game = 0; game < Count(_lobbyGrid); ++game)
        _lobbyGrid[game]->SetActive(lobby.AtTop() && lobby.Game == game);
    for (int sub = 0; sub < Count(_subPages); ++sub) _subPages[sub]->SetActive(!lobby.Cat && lobby.Sub == sub);
}

// Adding to the end of a deque leaves existing elements where they are. The returned pointers and
// each tile's own click handler, which captures this, both depend on that.
LobbyTile* LobbyTiles::AddTile(Node& parent, LobbyTile::Look look, std::function<void()> onClick) {
    return &_tiles.emplace_back(_app, parent, std::move(look), std::move(onClick));
}

// The returned handler keeps this, so the LobbyTiles object must stay in place for as long as its
// tiles can be tapped.
std::function<void()> LobbyTiles::Opens(LobbyCat category) const {
    return [this, category] { _app.OpenCategory(category); };
}

void LobbyTiles::BuildPokerGrid(Node& grid) {
    // A HeroTile may be built as a temporary and assigned, because none of its handlers captures
    // its own address; a LobbyTile can't be handled this way.
    _tHold =
        HeroTile(_app, grid, {"MESAS", "TEXAS HOLD'EM · POR NÍVEL", GameColors[GamePoker]}, Opens(LobbyCat::Devaze));
    // The row is filled with gaps of 40: the hero tile ends at 602, this one runs from 642 to
    // 1221, and the next from 1261 to 1840.
    _tTorneios = AddTile(grid,
                         {"TORNEIOS", Tall(642, 579), kBronze, kClubs, ChipCluster(100, 1000, 5000),
                          "Sit & Go · Poker Spin · Especiais · Freeroll"},
                         [this] { _app.OpenSub(SubTorneios); });
    _tModos = AddTile(
        grid,
        {"MODOS ESPECIAIS", Tall(1261, 579), kViolet, kSpades, FourCards(), "Omaha PLO · Desafio Diário · Campanha"},
        [this] { _app.OpenSub(SubModos); });
}

void LobbyTiles::BuildTournamentsPage(Node& page) {
    _tSitGo = AddTile(
        page,
        {"SIT & GO", Tall(80, 410), kBronze, kClubs, ChipCluster(100, 500, 1000), "Normal · Turbo · Hyper · Heads-Up"},
        Opens(LobbyCat::SitGo));
    // Has no description here, because SetTourTile writes one with the top multiplier on each
    // update.
    _tSpin = AddTile(page, {"POKER SPIN", Tall(530, 410), kCrimson, kHearts, ChipCluster(25, 5000, 100000)},
                     Opens(LobbyCat::Spin));
    _tEspeciais = AddTile(page,
                          {"TORNEIOS ESPECIAIS", Tall(980, 410), kViolet, kDiamonds, ChipCluster(500, 10000, 50000),
                           "Bounty · Recompra · Relâmpago"},
                          Opens(LobbyCat::Especiais));
    _tFreeroll = AddTile(
        page,
        {"FREEROLL DIÁRIO", Tall(1430, 410), kHoney, kSpades, ChipCluster(1000, 25, 100), "Grátis, uma vez por dia"},
        [this] { _app.OpenFreeroll(); });
    // When the icon exists it takes over the suit's widget, slightly enlarged and with the tint
    // reset to plain white. Otherwise the suit drawn by the constructor stays.
    if (const Sprite icon = IconArt::Get("ic_freeroll")) {
        Place(*_tFreeroll->suit, {14, 14, 80, 80}).SetSprite(icon).SetColor(kWhite).SetKeepAspect();
    }
}

void LobbyTiles::BuildModesPage(Node& page) {
    // The status is written once and the pointer dropped, as no update touches this tile.
    AddTile(page, {"OMAHA PLO", Tall(80, 560), kOrchid, kSpades, FourCards(), "4 cartas na mão"},
            Opens(LobbyCat::Omaha))
        ->status->SetText("Mesas abertas");
    _tDiario = AddTile(
        page,
        {"DESAFIO DIÁRIO", Tall(680, 560), kJade, kHearts, Pair("As", "Ah"), "Mesmo bot e mesmas regras para todos"},
        Opens(LobbyCat::Diario));
    // The description is left out because ShowCampaign fills it with the next goal.
    _tCampanha =
        AddTile(page, {"CAMPANHA", Tall(1280, 560), kHoney, kSpades, Pair("Ks", "Kd")}, Opens(LobbyCat::Campanha));
}

void LobbyTiles::BuildBlackjackGrid(Node& grid) {
    _tBjMesas =
        HeroTile(_app, grid, {"BLACKJACK", "MESAS POR NÍVEL", GameColors[GameBlackjack]}, Opens(LobbyCat::BjMesas));
    const TileArt natural = CardFan({"As", "Jd"}, {ArtCardW, 0.72f * ArtCardW, 8});
    _tBjTorneios = AddTile(grid, {"TORNEIOS", Tall(642, 579), kBronze, kHearts, natural, "Normal · Duelo de 21"},
                           Opens(LobbyCat::BjTorneios));
    _tBjElim = AddTile(grid,
                       {"ELIMINATÓRIO", Tall(1261, 579), kCrimson, kDiamonds, ChipCluster(500, 5000, 50000),
                        "O último sai a cada etapa"},
                       Opens(LobbyCat::BjElim));
}

void LobbyTiles::BuildSocialPage(Node& page) {
    // Gives every social tile its art and default status. The look's own art becomes the fallback
    // for the named icon, which has to be arranged before look is moved into AddTile.
    const auto add = [&](LobbyTile::Look look, const std::string& icon, std::function<void()> onClick) {
        look.art = SocialArt(icon, std::move(look.art));
        LobbyTile* tile = AddTile(page, std::move(look), std::move(onClick));
        tile->status->SetText(kOpenTile);
        return tile;
    };
    // Sized from the art zone of a social tile: 304 - 202 = 102 high, so the cards are about 63
    // wide.
    const TileArt smallFan = CardFan({"Ah", "Kd"}, {0.62f * (kSocialHeight - LobbyTile::kTextHeight), 34, 8});

    add({"AMIGOS", SocialCell(0, 0), kCobalt, kHearts, AvatarIcon(3), "Convide, siga e jogue junto"}, "ic_amigos",
        [this] { _app.OpenFriends(); });
    add({"CLUBES", SocialCell(1, 0), kCobalt, kSpades, GoldSuitIcon(kSpades), "Entre num clube e suba no ranking"},
        "ic_clubes", [this] { _app.OpenClubs(); });
    // This pointer and the two below are kept because UpdateSocialDots changes those tiles; the
    // other three keep the default status.
    _sMissions = add({"MISSÕES", SocialCell(2, 0), kCobalt, kClubs, ChipIcon(25), "Missões do passe e recompensas"},
                     "ic_missoes", [this] { _app.GoTo(TabPass); });
    _sAchievements =
        add({"CONQUISTAS", SocialCell(0, 1), kHoney, kDiamonds, ChipIcon(5000), "Medalhas e prêmios desbloqueados"},
            "ic_conquistas", [this] { _app.OpenAchievements(); });
    _sAlbum = add({"ÁLBUM", SocialCell(1, 1), kHoney, kHearts, smallFan, "Coleção de cartas e figurinhas"}, "ic_album",
                  [this] { _app.OpenAlbum(); });
    add({"VITRINE", SocialCell(2, 1), kHoney, kSpades, AvatarIcon(9), "Avatares, molduras e mesas"}, "ic_vitrine",
        [this] { _app.OpenCosmeticShop(); });
}

}  // namespace Devaze::Game
