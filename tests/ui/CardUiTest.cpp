/*
 * Checks the card widget, which puts a face or back on its body and adds rank and suit in two
 * corners when the face is a painted one. The fixture makes a ten of diamonds 100 wide, and the
 * tests set other codes on that same card.
 */
#include "ui/kit/CardUi.h"

#include "net/records/ItemRecords.h"
#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "support/ui/UiDriver.h"
#include "ui/Settings.h"
#include "ui/art/CardFaces.h"
#include "ui/art/ProcTex.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

struct CardUiTest : testing::Test {
    UiDriver ui;
    Canvas canvas{0};
    CardUi::Card card = CardUi::Create(canvas, "Td", 100);

    int IndexPartsShown() const {
        // Each flag adds 0 or 1, so a fully indexed card gives 4.
        return card.rank->IsActive() + card.suit->IsActive() + card.rank2->IsActive() + card.suit2->IsActive();
    }
};

TEST_F(CardUiTest, AFaceHasItsIndexInTwoOppositeCorners) {
    CardUi::PlaceCenter(card, 300, 200);
    // Placement counts down from the top and screen rectangles up from the bottom: the lower edge
    // is at 200 + 70 = 270 from the top, hence 1080 - 270, and the left one at 300 - 50 = 250.
    EXPECT_EQ(card.root->ScreenRect(), (Rect{250, 1080 - 270, 100, 140}));
    EXPECT_THAT(ui.VisibleTexts(), testing::ElementsAre("10", "10"));
    EXPECT_EQ(card.rank2->GetColor(), ProcTex::CardInk(ProcTex::kDiamonds));
    EXPECT_EQ(card.suit2->GetSprite(), CardUi::SuitSprite(ProcTex::kDiamonds));

    EXPECT_LT(glm::distance(card.rank->ScreenRect().Center(), Vec2{262.5f, 934.95f}), 0.01f);
    EXPECT_LT(glm::distance(card.rank2->ScreenRect().Center(), Vec2{337.5f, 825.05f}), 0.01f);
    EXPECT_EQ(card.rank2->Rotation(), 180);
}

TEST_F(CardUiTest, WhateverNamesNoCardShowsTheEquippedBack) {
    Collection::Set({.equipped = {.cardback = "royal"}});
    for (const char* code : {"??", "", "A", "1x", "10h"}) {
        // Shows a face first, so the back left by the previous round cannot pass for this one's.
        CardUi::Set(card, "2c");
        CardUi::Set(card, code);
        EXPECT_EQ(card.body->GetSprite(), Collection::CardBackSprite("royal")) << code;
        EXPECT_EQ(IndexPartsShown(), 0) << code;
    }
}

TEST_F(CardUiTest, WithAPartialSetOfArtOnlyPaintedFacesGetIndices) {
    const TempAssets assets;
    assets.AddPicture("Cards/carta_As", Bitmap(5, 7));

    CardUi::Set(card, "As");
    EXPECT_EQ(IndexPartsShown(), 0);
    CardUi::Set(card, "2h");
    EXPECT_EQ(IndexPartsShown(), 4);

    // The four-colour deck does without shipped art, so the ace is painted and needs its indices.
    Settings::FourColor.Set(true);
    CardUi::ClearCache();
    CardUi::Set(card, "As");
    EXPECT_EQ(IndexPartsShown(), 4);
}

}  // namespace
}  // namespace Devaze::Testing
