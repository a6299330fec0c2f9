/*
 * Shows the art of the tables: chips, felts, the poker room, the casino tables and the lobby
 * pieces. Most scenes fill a contact sheet with generated textures. The two casino tables instead
 * lay a felt over the whole screen through ShowCasinoTable and put their pieces at fixed places on
 * it. TableTop is shared by the felt and poker scenes.
 */
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"
#include "ui/art/DealerProps.h"
#include "ui/art/LobbyArt.h"
#include "ui/art/PokerRoom.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/catalog/CampoCarpetes.h"
#include "ui/catalog/ChipSet.h"
#include "ui/catalog/ChipStyles.h"
#include "ui/catalog/FeltCatalog.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace ProcTex;

// Draws the table upright, 600 by 1034 pixels for 7.2 by 12.4 units, about 83 pixels to a unit.
// The cup holders are in those units from the table's centre, so they mirror across both axes and
// stay within 3.6 sideways and 6.2 lengthwise.
TexturePtr TableTop(std::string_view feltId) {
    static constexpr Vec2 kCupHolders[] = {{2.88f, 1.4f}, {2.88f, -1.4f}, {-2.88f, 1.4f}, {-2.88f, -1.4f},
                                           {2.39f, 4.1f}, {2.39f, -4.1f}, {-2.39f, 4.1f}, {-2.39f, -4.1f},
                                           {0, 5.38f},    {0, -5.38f}};
    const auto [center, edge] = FeltCatalog::Colors(feltId);
    return Table(600, 1034, 7.2f, 12.4f, 2.5f, center, edge, kCupHolders);
}

const Scene chips("art/chips", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Chips: plain, cassino, veludo, ouro, torneio");
    for (const char* style : {"", "cassino", "veludo", "ouro", "torneio"}) {
        // Captures the style by reference, which is fine as it is only called within the same turn
        // of the loop.
        const auto add = [&](int index, int size, bool emblem) {
            sheet.Add(ChipSet::LabelOf(index), ChipStyles::SpriteAt(style, index, size, emblem), Vec2(size));
        };
        for (int index = 0; index < Count(ChipSet::Values); ++index) add(index, 128, true);
        // Two of the chips again without the emblem, first at full size and then at half, to
        // compare with the row's earlier ones.
        for (const int index : {3, 7}) add(index, 128, false);
        for (const int index : {3, 7}) add(index, 64, false);
        sheet.NewRow();
    }
});

const Scene felts("art/felts", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Felts, their carpets and their tables");
    for (const auto id : FeltCatalog::Ids)
        sheet.Add(FeltCatalog::NameOf(id), FeltCatalog::PreviewSprite(id), {252, 158});
    // The three passes follow each other without NewRow. Seven cells of 252 take 1836 and an
    // eighth would need 2100, so a felt's preview, carpet and table stand in one column only when
    // the felts fill whole rows.
    for (const auto id : FeltCatalog::Ids) {
        const TexturePtr carpet = CampoCarpetes::For(id);
        // A felt without a carpet of its own gives null here and falls back to the general one.
        sheet.Add("", carpet ? carpet : Carpet(256), {252, 252});
    }
    // A width of 252 keeps the proportions of the 600 by 1034 texture: 252 × 1034 / 600 is about
    // 434.
    for (const auto id : FeltCatalog::Ids) sheet.Add("", TableTop(id), {252, 434});
});

const Scene pokerTable("art/poker-table", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("The poker table and its room");
    // The texture is upright but the cell lies flat. It is placed at its unrotated size around the
    // cell's centre, (517, 300), and the quarter turn then makes it cover 1034 by 600.
    PlaceCentered(sheet.Img(sheet.Cell("Table", {1034, 600}), "Top", TableTop("")), {517, 300}, {600, 1034})
        .SetRotation(90);

    Node& floor = sheet.Cell("Carpet, tiled", {768, 512});
    const Sprite carpet = Carpet(256);
    // Three tiles across and two down fill the 768 by 512 cell, edge to edge so that seams would
    // show. Tile 4 lands at (256, 256).
    for (int tile = 0; tile < 6; ++tile)
        Place(sheet.Img(floor, "Tile", carpet), {tile % 3 * 256, tile / 3 * 256, 256, 256});

    const std::pair<const char*, TexturePtr> pieces[] = {
        {"Chair", Chair(256)},
        {"Spotlight", Spotlight(256, {0.22f, 0.46f, 0.95f}, 0.55f)},
        {"Vignette", Vignette(128, 0.55f)},
        {"Scrim", Scrim(64, {0.01f, 0.02f, 0.09f}, 0.94f, 0)},
    };
    for (const auto& [name, picture] : pieces) {
        // Mid grey lies under each piece, so that both light and dark see-through parts stand out.
        Image& ground = Stretch(sheet.Img(sheet.Cell(name, {300, 300}), "Ground", Color{0.5f, 0.5f, 0.5f}));
        Stretch(sheet.Img(ground, name, picture));
    }
});

/// A backdrop as the casino screens lay it, over the whole screen, with a tag on each bet spot and their button.
Node& ShowCasinoTable(UiKit& kit, Sprite felt) {
    Node& stage = kit.NewStage(Stretch(kit.Img(kit.CanvasRoot(), "Felt", std::move(felt))));
    // Pairs of a spot's x and its bet. The amounts run from one digit to seven to show how the tag
    // copes with short and long numbers.
    const std::pair<float, int> bets[] = {{360, 5}, {660, 250}, {960, 1500}, {1260, 99999}, {1560, 2000000}};
    for (const auto& [x, amount] : bets) {
        CasinoUi::SetTag(CasinoUi::MakeTag(kit, stage, "Tag"), amount, x, BjTable25D::SpotY(x));
    }
    Place(CasinoUi::ActionButton(kit, stage, "APOSTAR", 36), {1620, 970, 270, 90});
    // Disabled, so that the scene shows a button in both states.
    Place(CasinoUi::ActionButton(kit, stage, "DIVIDIR", 36), {30, 970, 270, 90}).SetEnabled(false);
    return stage;
}

const Scene blackjackTable("art/blackjack-table", [](UiDriver& ui) {
    UiKit& kit = ui.Keep<UiKit>();
    Node& stage = ShowCasinoTable(kit, BjTable25D::Felt());
    // The rail leaves 60 free on both sides of a stage 1920 wide, and the rack, from 660 to 1260,
    // is centred on the same 960 as the middle bet.
    Place(kit.Img(stage, "Rail", BlackjackRail(1800, 34)), {60, 190, 1800, 34});
    Place(kit.Img(stage, "Rack", BlackjackChipRack(600, 152)), {660, 240, 600, 152});
    Place(kit.Img(stage, "Shoe", BlackjackShoe(460, 240)), {1300, 240, 460, 240});
    Place(kit.Img(stage, "Arm", BlackjackDealerArm(3)), {180, 260, 438, 132});
    ui.Wait(0.2);
});

const Scene flatTable("art/casino-table", [](UiDriver& ui) {
    // Has to come before ShowCasinoTable, which asks BjTable25D for the height of each spot.
    BjTable25D::SetEnabled(false);
    ShowCasinoTable(ui.Keep<UiKit>(), CasinoUi::Felt());
    ui.Wait(0.2);
});

const Scene lobbyPieces("art/lobby-pieces", [](UiDriver& ui) {
    constexpr Color kAccents[] = {{0.16f, 0.61f, 0.32f}, {0.17f, 0.34f, 0.85f}, {0.82f, 0.2f, 0.17f}, {1, 0.85f, 0.4f}};
    Sheet& sheet = ui.Keep<Sheet>("Lobby pieces");
    for (const Color accent : kAccents) {
        Image& card = sheet.Add("Tier panel, header, mini table", NineSlice(TierPanel(96, 28, accent), 32), {452, 360});
        // Header and table are children of the panel, inset by 12 on both sides: 12 + 428 + 12 is
        // its width of 452.
        Place(sheet.Img(card, "Header", NineSlice(TierHeader(96, 17, accent), 32)), {12, 12, 428, 90});
        // A tenth of the way from blue to the accent. With the last accent, whose red is 1, red
        // goes from 0.17 to 0.253.
        const Color felt = Lerp(Color{0.17f, 0.38f, 0.88f}, accent, 0.1f);
        Place(sheet.Img(card, "Table", MiniTable(428, 208, felt)), {12, 120, 428, 208});
    }
    sheet.Add("Inset", NineSlice(Inset(64, 20), 22), {300, 90});
    sheet.Add("Plaque", NineSlice(Plaque(64, 20), 24), {300, 90});
    sheet.Add("Button", NineSlice(LobbyButton(64, 22), 24), {300, 64});
    sheet.Add("Plate", NineSlice(GoldPlate(64, 25), 26), {300, 64});
    sheet.Add("Taken", SeatBadge(80, true), {80, 80});
    sheet.Add("Free", SeatBadge(80, false), {80, 80});
    sheet.Add("Backdrop", LobbyBackdrop(768, 432), {768, 432});
});

}  // namespace
}  // namespace Devaze::Testing
