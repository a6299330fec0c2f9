/*
 * Builds the tile grids of two card games from small tables. The Truco grid crosses each rule
 * variant with each table size on a strip that scrolls sideways, while the Coringa grid has one
 * tile per player count. Both make their tiles through AddTile and then call Invite, which writes
 * the status line and the seal. The tile pointers are not kept, so these texts stay as they were
 * built.
 */
#include "lobby/tiles/LobbyTiles.h"
#include "platform/widgets/ScrollView.h"

namespace Devaze::Game {
namespace {

struct TrucoVariant {
    std::string id;
    std::string title;
    std::string rule;
    std::string seal;
    Color accent;
    std::vector<std::string> cards;
    Fan fan;
};

// The spread shrinks as the hand grows, to keep the fans of similar width: 3 cards span 2 * 96 =
// 192 between the outer centres, 4 span 240 and 5 span 264.
const std::array<TrucoVariant, 3> kTrucoVariants{{
    {"paulista", "PAULISTA", "Vira", "VIRA", GameColors[GameTruco], {"4c", "7h", "As"}, {124, 96, 9}},
    {"mineiro", "MINEIRO", "Fixas", "MANILHAS FIXAS", {0.62f, 0.22f, 0.16f}, {"4c", "7h", "As", "7d"}, {124, 80, 9}},
    {"mineiro_limpo",
     "LIMPO",
     "Sem 4 a 7",
     "27 CARTAS",
     {0.2f, 0.52f, 0.46f},
     {"4c", "7h", "As", "7d", "Kh"},
     {108, 66, 9}},
}};

struct TrucoTable {
    int players;
    const char* title;
    const char* rule;
    const char* seal;
    float sealWidth;
};

// These texts are appended to a variant's, hence the leading spaces and separators: "PAULISTA" + "
// 1x1".
constexpr std::array<TrucoTable, 2> kTrucoTables{{
    {2, " 1x1", " · um contra um", "", 220},
    {4, " 2x2", " · em duplas", " · DUPLAS", 330},
}};

/// For two, three and four players.
constexpr std::array kCoringaTables{"Um contra um", "Três na mesa", "A mesa cheia"};

/// A card game's tile has no live lines: it invites a tap, and wears a seal.
void Invite(const UiKit& app, const LobbyTile& tile, std::string_view sealText, float sealWidth) {
    tile.status->SetFontSize(28).SetColor(Lux::GoldLight).SetText("Toque para jogar");
    Image& seal = Place(app.Img(tile.button, "Seal", Lux::GoldLight), {18, 116, sealWidth, 40});
    Stretch(app.T(seal, "Text", 24, Align::Center, {0.08f, 0.16f, 0.44f}, FontStyle::Bold)).SetText(sealText);
}

}  // namespace

void LobbyTiles::BuildTrucoGrid(Node& grid) {
    // The strip's 2950 fits six tiles: the last starts at 80 + 5 * 470 = 2430 and ends at 2870,
    // which leaves a margin of 80. Another variant or table size needs a wider strip.
    Node& strip = AddSideScroll(grid, "TrucoView", {0, 262, StageW, 576}, 2950).Content();
    float x = 80;
    for (const TrucoVariant& variant : kTrucoVariants) {
        for (const TrucoTable& table : kTrucoTables) {
            const LobbyTile* tile = AddTile(strip,
                                            {variant.title + table.title,
                                             {x, 6, 440, 560},
                                             variant.accent,
                                             kSpades,
                                             CardFan(variant.cards, variant.fan),
                                             variant.rule + table.rule},
                                            [this, &variant, &table] { _app.EnterTruco(variant.id, table.players); });
            tile->desc->SetFontStyle(FontStyle::Bold).SetBestFit(20, 28);
            Invite(_app, *tile, variant.seal + table.seal, table.sealWidth);
            x += 470;
        }
    }

    Button& guide = Place(_app.Btn(grid, "?  COMO JOGAR", GameColors[GameTruco], 30), {1500, 846, 360, 60});
    guide.OnClick([this] { _app.OpenTrucoGuide(); });
    Place(_app.T(grid, "Hint", 24, Align::Left, kWhite.WithAlpha(0.7f), FontStyle::Bold), {80, 856, 700, 40})
        .SetText("Deslize para o lado  ›");
}

void LobbyTiles::BuildCoringaGrid(Node& grid) {
    for (int i = 0; i < Count(kCoringaTables); ++i) {
        const int players = 2 + i;
        const std::string title = std::to_string(players) + " JOGADORES";
        const std::string description = std::string(kCoringaTables[i]) + " · bots completam a mesa";
        // The tiles start at 80, 680 and 1280, with a gap of 40 between them.
        const Rect area{80 + 600 * static_cast<float>(i), 268, 560, 560};
        const LobbyTile* tile =
            AddTile(grid, {title, area, GameColors[GameCoringa], kClubs, CoringaFan(players), description},
                    [this, players] { _app.EnterCoringa(players); });
        tile->desc->SetBestFit(15, 28);
        Invite(_app, *tile, "NOVO · CARTAS COLORIDAS", 350);
    }
    Place(_app.T(grid, "Hint", 26, Align::Center, kWhite.WithAlpha(0.75f), FontStyle::Bold), {80, 850, 1760, 40})
        .SetText("Livre-se das cartas primeiro. Mesma cor ou mesmo número; Pule, Inverter, Compre 2 e Coringas.");
}

}  // namespace Devaze::Game
