/*
 * Buys and equips table cosmetics in the shop and checks the texts, the chips, the collection and
 * the cloth on the table. The server's replies are held, replaced or failed to catch the screen
 * between two states. A purchase takes two taps on the same item, and equipping is a separate call
 * after it.
 */
#include <gtest/gtest.h>

#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"
#include "support/app/ProfileRoutes.h"
#include "support/app/TableRig.h"
#include "table/view/TableTextures.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace Profile;
using People::TapTwice;

struct CosmeticShopTest : testing::Test, AppDriver {
    void StartAtShop() {
        StartAsGuest();
        OpenCosmeticShop(*this);
    }
    int Purchases() const { return Count(Server.Controls.CallsTo("buy_cosmetic")); }
};

TEST_F(CosmeticShopTest, AFeltIsBoughtEquippedAndSeenOnTheTable) {
    StartAtShop();
    Tap("Vinho");
    TapTwice(*this, "COMPRAR (4.000)");
    EXPECT_TRUE(Sees("Comprado: Vinho! Toque em USAR para equipar."));
    EXPECT_TRUE(SeesExactly("6.000 fichas"));
    // The guest's 10,000 chips less the price of 4,000.
    EXPECT_EQ(App().ChipsNow(), 6000);
    TapAndWait(*this, "USAR");
    EXPECT_TRUE(Sees("Vinho equipado!"));
    EXPECT_TRUE(Sees("Você está usando este item."));

    LobbySamples::StartAt(*this, LobbySamples::kHoldem);
    TapNear("JOGAR", "Amador");
    LobbySamples::SeatedBy(*this, "quick_join");
    const TexturePtr cloth = TableRig::Object<MeshObject>("Table").GetTexture();
    // Compares the texture objects themselves, so this holds only while TableTop returns the same
    // object for the same name.
    EXPECT_EQ(cloth, TableTextures::TableTop("vinho"));
}

TEST_F(CosmeticShopTest, OnlyASecondTapOnTheSameItemInTimeBuys) {
    StartAtShop();
    // The first tap only arms the purchase. After 4.1 seconds it has lapsed, so the next tap arms
    // it again, and choosing Ametista cancels that too.
    Tap("COMPRAR");
    Wait(4.1);
    Tap("COMPRAR (2.000)");
    Tap("Ametista");
    Tap("COMPRAR (6.000)");
    EXPECT_EQ(Purchases(), 0);

    // Holding the reply keeps the purchase open while another item is chosen. When it arrives, the
    // details must be those of Grafite: 10,000 - 6,000 leaves 4,000, which is 4,000 short of
    // 8,000.
    Server.Controls.Hold("buy_cosmetic");
    TapAndWait(*this, "CONFIRMAR (6.000)");
    EXPECT_FALSE(Find("COMPRAR").IsEnabled());
    Tap("Grafite");
    Server.Controls.Restore("buy_cosmetic");
    WaitFor("Preço: 8.000 fichas. Faltam 4.000.");
    EXPECT_FALSE(Find("FICHAS INSUFICIENTES").IsEnabled());
    // The mark of ownership belongs to the card that was bought, not to the one selected when the
    // reply came.
    EXPECT_EQ(&Find("SEU"), &Find("Ametista"));
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(CosmeticShopTest, AFailedPurchaseSaysWhyAndCanBeTriedAgain) {
    StartAtShop();
    // Lowered on the server after the shop has loaded, so the button is still enabled and the
    // refusal comes with the reply.
    Player().chips = 5;
    TapTwice(*this, "COMPRAR");
    EXPECT_TRUE(Sees("Fichas insuficientes."));
    ExpectWarning("Falha ao comprar o cosmético: ");
    Server.Controls.Fail("buy_cosmetic");
    TapTwice(*this, "COMPRAR");
    EXPECT_TRUE(Sees("Não foi possível comprar agora"));
    EXPECT_TRUE(Find("COMPRAR").IsEnabled());
}

TEST_F(CosmeticShopTest, RepliesWithoutItemsLeaveTheCollectionAlone) {
    MakeVeteran(*this);
    StartAtShop();
    // With get_items held and no items in the purchase reply, nothing lists what the player owns.
    // USAR must still be offered, and the refused equip must leave the felt as it was.
    Server.Controls.Hold("get_items");
    Server.Controls.Replace("buy_cosmetic", R"({"ok":true,"chips":8000})");
    TapTwice(*this, "COMPRAR");
    Server.Controls.Replace("equip_item", R"({"ok":false,"error":"Agora não."})");
    TapAndWait(*this, "USAR");
    EXPECT_TRUE(Sees("Agora não."));
    EXPECT_EQ(Collection::Felt(), "roxo");
}

TEST_F(CosmeticShopTest, TheNextAccountSeesNothingOfThisOnesShop) {
    Link(AddPlayer("Ana"));
    Player().chips = 4321;
    StartAtShop();
    EXPECT_TRUE(Sees("4.321 fichas"));
    Back();

    People::SwitchAccount(*this);
    ExpectWarning("Falha ao carregar a vitrine: ");
    // A failed load leaves nothing new to draw over the first account's balance, so a leftover
    // would show.
    Server.Controls.Fail("get_cosmetic_shop");
    OpenCosmeticShop(*this);
    Tap("VERSOS");
    EXPECT_TRUE(Sees("Não foi possível carregar agora"));
    EXPECT_FALSE(Sees("4.321"));
}

}  // namespace
}  // namespace Devaze::Testing
