/*
 * Follows the options panel from its opening to the join that it sends. The tests tap choices,
 * then compare the texts on the panel, the stored preferences and the exact payload of the last
 * join call. Preferences outlive a visit to the table, so the steps within a test build on each
 * other.
 */
#include <gmock/gmock.h>

#include "platform/core/Prefs.h"
#include "support/app/TrucoRoutes.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/Lux.h"

namespace Devaze::Testing {
namespace {

using namespace TrucoRoutes;

std::string LastJoin(AppDriver& app, const std::string& procedure = "truco_join") {
    // The call needs a moment to reach the server. At least one must have been made, as the last
    // element of an empty list may not be read.
    app.Wait(0.5);
    return app.Server.Controls.CallsTo(procedure).back().Payload;
}

TEST(OptionsPanelTest, RemembersTheChoicesAndSendsCatchableSignalsOnlyInPairs) {
    AppDriver app;
    Join(app, "MINEIRO 2x2", {"500", "PEGÁVEIS"});
    EXPECT_EQ(LastJoin(app), R"({"variant":"mineiro","players":4,"stake":500,"catch":1})");
    app.Tap("Sair");

    OpenOptions(app, "LIMPO 1x1");
    // Two entries make 1000, of which the winner gets 900.
    EXPECT_TRUE(app.SeesExactly("Entrada 500 fichas  ·  cada vencedor leva 900"));
    EXPECT_FALSE(app.Sees("PEGÁVEIS"));
    app.Tap("JOGAR");
    // There is no partner to signal to, so 0 is sent although the choice made before was on.
    EXPECT_EQ(LastJoin(app), R"({"variant":"mineiro_limpo","players":2,"stake":500,"catch":0})");
    app.Tap("Sair");

    // No stake on offer has this value, so the join falls back to 0. The choice of catchable
    // signals comes through the game for two unharmed.
    Prefs().SetInt("truco_stake", 777);
    Join(app, kPairs);
    EXPECT_EQ(LastJoin(app), R"({"variant":"paulista","players":4,"stake":0,"catch":1})");
}

TEST(OptionsPanelTest, CoringaHasAStakeOfItsOwnAndNoSignalsOrGuide) {
    AppDriver app;
    app.StartAsGuest();
    Prefs().SetInt("truco_stake", 5000);
    app.Tap("CORINGA");
    app.Tap("Três na mesa");
    EXPECT_TRUE(app.Sees("Partida amistosa"));
    EXPECT_FALSE(app.Sees("Como jogar") || app.Sees("Sinais") || app.Sees("SINAIS"));

    app.Tap(app.FindNamed<Button>("500"));
    // Three entries of 500 make 1500, and a tenth of that is held back.
    EXPECT_TRUE(app.Sees("quem vencer leva 1.350"));
    app.Tap("JOGAR");
    EXPECT_EQ(Prefs().GetInt("coringa_stake"), 500);
    EXPECT_EQ(Prefs().GetInt("truco_stake"), 5000);
}

TEST(OptionsPanelTest, TheSummaryOfTheGameIsInTheBodyFontAtItsOwnSize) {
    // Under a name of a font role it would take the condensed font, and a size larger than its line.
    AppDriver app;
    OpenOptions(app, kSingles);
    const TextStyle summary = app.FindLabel("A manilha muda a cada mão (a vira)").Style();
    EXPECT_EQ(summary.font, &LuxFonts::Body());
    EXPECT_EQ(summary.size, 32);
    EXPECT_EQ(summary.style, FontStyle::Normal);
}

TEST(OptionsPanelTest, TheGuideReopensOnItsTabInThePresentDeck) {
    AppDriver app;
    OpenOptions(app, kSingles);
    app.Tap("Como jogar");
    app.Tap("MINEIRO LIMPO");
    const auto firstFace = [&] {
        // Looked up anew on each call, since the picture may belong to another node after the
        // guide is reopened.
        return app.FindNamed("Tab2").Child("Row")->Child("Holder")->Find<Image>()->GetSprite();
    };
    const Sprite before = firstFace();
    app.Tap("Fechar");
    EXPECT_TRUE(app.Sees("ENTRADA"));

    // Faces are drawn afresh after this, so a guide that kept its old pictures would differ from
    // the present deck.
    CardUi::ClearCache();
    app.Tap("Como jogar");
    // This line belongs to the tab chosen before, which nobody has tapped since.
    EXPECT_TRUE(app.Sees("O baralho fica com 27 cartas."));
    EXPECT_NE(firstFace(), before);
    EXPECT_EQ(firstFace(), CardUi::Face("4c"));
}

}  // namespace
}  // namespace Devaze::Testing
