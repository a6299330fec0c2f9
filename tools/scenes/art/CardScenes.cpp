/*
 * Draws contact sheets of playing cards, card backs, offer art and collection items. Card faces
 * are live card nodes built inside empty cells, while the other pictures are sprites handed to the
 * sheet. Rows mostly come from the sheet's own wrapping.
 */
#include "tools/scenes/Scene.h"
#include "tools/scenes/Sheet.h"
#include "ui/Settings.h"
#include "ui/art/CardBack.h"
#include "ui/art/CardCode.h"
#include "ui/art/EventArt.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

// Cards are 1.4 times as high as wide, and 0.7 of the width is half that height. A card 131 wide
// gets a cell 183.4 high and its centre at (65.5, 91.7).
void AddCard(Sheet& sheet, CardCode code, float width) {
    Node& cell = sheet.Cell("", {width, 1.4f * width});
    CardUi::PlaceCenter(CardUi::Create(cell, code.Text(), width), width / 2, 0.7f * width);
}

// Nothing here starts a row per suit; the width does. Thirteen cards of 131 with gaps of 12 take
// 1847, and a fourteenth would need 1990, so check this when changing the card width.
void ShowDeck(Sheet& sheet) {
    for (int suit = 0; suit < Count(kCardSuits); ++suit) {
        for (int rank = 2; rank <= kAce; ++rank) AddCard(sheet, {rank, suit}, 131);
    }
}

const Scene faces("art/card-faces", [](UiDriver& ui) { ShowDeck(ui.Keep<Sheet>("Baralho de duas cores")); });

const Scene fourColorFaces("art/card-faces-four-color", [](UiDriver& ui) {
    // Set before the deck is built, so that the cards are created under the setting.
    Settings::FourColor.Set(true);
    ShowDeck(ui.Keep<Sheet>("Baralho de quatro cores"));
});

const Scene courts("art/card-courts", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Figuras");
    for (int suit = 0; suit < Count(kCardSuits); ++suit) {
        for (int rank = kJack; rank <= kKing; ++rank) AddCard(sheet, {rank, suit}, 298);
    }
});

const Scene backs("art/card-backs", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Versos");
    for (const std::string_view id : ProcTex::CardBackIds) sheet.Add(id, Collection::CardBackSprite(id), {298, 417});
});

const Scene offers("art/offers", [](UiDriver& ui) {
    Sheet& sheet = ui.Keep<Sheet>("Ofertas");
    for (const char* symbol : {"ovo", "raio", "fogos", "arvore", "coracao", "abobora", "mascara"}) {
        sheet.Add(symbol, EventArt::Symbol(symbol, Lux::GoldLight), {230, 230});
    }
    // Puts the large pieces on a row of their own, whose height the panel sets with its 600.
    sheet.NewRow();
    sheet.Add("maleta", EventArt::Briefcase(), {320, 320});
    sheet.Add("painel", EventArt::PanelFrame(Color::Hex(0x10306B), Color::Hex(0x071638)), {800, 600});
    sheet.Add("faixa", EventArt::Ribbon(Lux::Ruby), {640, 120});
});

const Scene items("art/items", [](UiDriver& ui) {
    constexpr std::pair<const char*, const char*> kItems[]{
        {"frame", "ouro"}, {"frame", "rubi"}, {"cardback", "royal"}, {"cardback", "aurora"}, {"avatar", "3"},
        {"avatar", "20"},  {"felt", "verde"}, {"felt", "vinho"},     {"ticket", "prata"},    {"ticket", "bronze"}};
    Sheet& sheet = ui.Keep<Sheet>("Itens");
    for (const auto& [kind, id] : kItems) {
        const Collection::Icon icon = Collection::IconOf(kind, id);
        // Items share a height of 220 and take their width from the icon: an aspect of 0.5 gives
        // 110 by 220.
        sheet.Add(std::string(kind) + " " + id, icon.sprite, Vec2{icon.aspect, 1} * 220.f);
    }
});

}  // namespace
}  // namespace Devaze::Testing
