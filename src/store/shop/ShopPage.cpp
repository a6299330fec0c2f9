/*
 * Lays out the shop page once, in the constructor, and afterwards changes only texts and
 * visibility. Reward data and frame ticks are passed on to the daily and rescue cards. The states
 * of the packs area share one step, `FillPacks`, which sets the info line and hands each tile a
 * pack or null. Button clicks go to the root, which is expected to call back with the new state.
 */
#include "store/shop/ShopPage.h"

#include <fmt/core.h>

#include "store/StoreStyle.h"
#include "store/shop/AppStoreIap.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr int TileCols = 3, kTiles = 6;
constexpr float TileGapX = 10, TileGapY = 20, TileTop = 118;

// The app store comes first: with it on, `demo` is not looked at, and an empty list of packs gets
// a text of its own.
const char* PaymentHint(const StoreConfigDto& config) {
    if (config.appStore) {
        return config.packages.empty() ? "Os pacotes não estão disponíveis na App Store agora."
                                       : "Compra pela App Store. As fichas entram na sua conta na hora e não expiram.";
    }
    return config.demo ? "Modo de teste: o pagamento é de mentira, ninguém é cobrado."
                       : "Pague por Pix ou cartão no site seguro da loja, com o e-mail e a senha da sua conta.";
}

}  // namespace

// The two cards build their nodes inside `Root`, which works because `Root` is declared before
// them and members are initialised in order of declaration.
ShopPage::ShopPage(StoreRoot& app, Node& stage)
    : Root(Stretch(stage.Add("ShopPage"))), _app(app), _daily(app, Root), _rescue(app, Root) {
    Place(app.T(Root, "Title", 56, Align::Left, PageStyle::Gold, FontStyle::Bold), {80, 148, 400, 80}).SetText("LOJA");
    app.AddOfertaButton(Root, {800, 152, 1040, 84}, true);
    BuildPassCard();
    BuildPacksCard();
    // Needs the packs card to be built, as it writes to the info label, the retry button and the
    // tiles.
    ShowPacksLoading();
    Root->Hide();

    // Another account must not see the last one's rewards. The packs stay as they are. The
    // subscription is a member because its callback uses `this`.
    _accountReset = app.AccountReset.Subscribe([this] {
        _daily.Clear();
        _rescue.Clear();
    });
}

void ShopPage::BuildPassCard() {
    Image& card = Place(_app.Card(Root, "PassCard", true), {80, 824, 680, 216});
    Place(_app.Img(card, "Chip", StoreChip(100'000)), {26, 20, 56, 56});
    Place(_app.T(card, "Title", 34, Align::Left, Lux::GoldLight, FontStyle::Bold), {98, 18, 560, 44})
        .SetText("PASSE PREMIUM");
    Place(_app.T(card, "Text", 22, Align::UpperLeft, kShopText), {98, 58, 560, 80})
        .SetWrap()
        .SetText(
            "Prêmios 4 vezes maiores e itens exclusivos: molduras, versos de carta, avatares, títulos e ingressos de "
            "torneio. Mais fichas de bônus.");
    _passBtn = Place(_app.Btn(card, "VER O PASSE", kAmber, 26), {26, 140, 628, 62});
    _passBtn->OnClick([this] { _app.OpenPassTab(); });
}

void ShopPage::BuildPacksCard() {
    Image& card = Place(_app.Card(Root, "PacksCard"), {800, 250, 1040, 790});
    Place(_app.T(card, "Title", 36, Align::Left, Lux::Ink, FontStyle::Bold), {30, 14, 620, 46})
        .SetText("PACOTES DE FICHAS");
    Place(_app.Btn(card, "VITRINE DE ESTILO", {0.55f, 0.32f, 0.8f}, 24), {690, 8, 320, 52}).OnClick([this] {
        _app.OpenCosmeticShop();
    });
    _packInfo = Place(_app.T(card, "Info", 23, Align::UpperLeft, Lux::Muted), {30, 60, 980, 52}).SetWrap();

    for (int i = 0; i < kTiles; ++i) {
        const int column = i % TileCols, row = i / TileCols;
        // Tile 4 falls in column 1, row 1: x is 30 + 330 = 360 and y is 118 + 340 = 458. The third
        // column ends at 1010, which leaves the same margin of 30 on the right.
        const Vec2 corner{30 + column * (PackTile::TileW + TileGapX), TileTop + row * (PackTile::TileH + TileGapY)};
        // Held by pointer, so that growing the vector does not move a tile whose button refers to
        // it.
        _tiles.push_back(std::make_unique<PackTile>(_app, card, corner));
    }

    // Shares its place with the first tiles; it is shown only in the error state, where they are
    // hidden.
    _packRetry = Place(_app.Btn(card, "Tentar de novo", kStoreBlue, 30), {30, 130, 380, 80});
    _packRetry->OnClick([this] { _app.LoadStorePacks(true); });
    Button& restore = Place(_app.Btn(card, "RESTAURAR COMPRAS", kStoreBlue, 20), {420, 8, 260, 52});
    restore.OnClick([this] { _app.RestorePurchases(); }).SetActive(AppStoreIap::Enabled);
}

void ShopPage::Show(const RewardsDto& data) {
    _daily.Show(data.daily);
    _rescue.Show(data.rescue);
}

void ShopPage::Tick() {
    _daily.Tick();
    _rescue.Tick();
}

// Without `packs` every tile is hidden. A short list hides the tiles left over, and packs after
// the sixth are not shown. The retry button is hidden here, so a state that wants it must show it
// afterwards.
void ShopPage::FillPacks(std::string_view info, const std::vector<StorePackDto>& packs) {
    _packInfo->SetText(info);
    _packRetry->Hide();
    for (int i = 0; i < kTiles; ++i) _tiles[i]->Show(ItemAt(packs, i));
}

void ShopPage::ShowPacks(const StoreConfigDto& config) {
    FillPacks(PaymentHint(config), config.packages);
}

void ShopPage::ShowPacksLoading() {
    FillPacks("Carregando os pacotes da loja...");
}

void ShopPage::ShowPacksOff() {
    FillPacks("A compra de pacotes de fichas não está disponível nesta versão do aplicativo.");
}

void ShopPage::ShowPacksError() {
    FillPacks("Não foi possível falar com a loja agora. Confira a conexão e tente de novo.");
    _packRetry->Show();
}

void ShopPage::SetPassPrice(const std::string& price) {
    _passBtn->SetText(price.empty() ? "VER O PASSE" : "VER O PASSE  ·  " + price);
}

// -50 gives "R$ -0,50": the whole part is 50 / 100 = 0 and the rest 50. The remainder is padded to
// two digits, so 1905 ends in ",05". Widening before `abs` keeps the lowest int from overflowing.
std::string ShopPage::Price(int cents) {
    // The sign goes on its own: below one real the whole part is 0, which has none.
    const int64_t magnitude = std::abs(int64_t{cents});
    return fmt::format("R$ {}{},{:02}", cents < 0 ? "-" : "", PageStyle::Chips(magnitude / 100), magnitude % 100);
}

std::string ShopPage::Price(const StorePackDto& pack) {
    return pack.priceText.empty() ? Price(pack.priceCents) : pack.priceText;
}

}  // namespace Devaze::Game
