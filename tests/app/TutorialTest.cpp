/*
 * Follows the tutorial from its automatic opening to its two practice hands, and checks which ways
 * of leaving it count as finished. The result is read both from the stored setting and from what a
 * restart shows.
 */
#include <gmock/gmock.h>

#include "support/app/SettingsRoutes.h"
#include "ui/Formats.h"
#include "ui/Settings.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;

struct TutorialTest : testing::Test {
    // The first start creates a linked player. The setting is then cleared and the app restarted,
    // because the tutorial opens by itself during a start.
    TutorialTest() {
        app.StartLinked();
        Settings::TutorialDone.Set(false);
        app.Restart();
        app.WaitFor("1. O objetivo");
    }

    AppDriver app;
};

TEST_F(TutorialTest, ANewcomerGoesFromTheFirstStepToTheLastAndIsNotTaughtAgain) {
    EXPECT_FALSE(app.Find("VOLTAR").IsEnabled());
    EXPECT_TRUE(app.SeesExactly("●  ○  ○  ○  ○  ○  ○  ○"));
    EXPECT_TRUE(app.SeesExactly("MESA") && app.SeesExactly("VOCÊ"));

    AdvanceTutorial(app, 3);
    EXPECT_FALSE(app.SeesExactly("MESA") || app.SeesExactly("VOCÊ") || app.SeesExactly("BOT"));
    // Eight advances from step 1 end at step 7, so an advance does not necessarily move to a new
    // step.
    AdvanceTutorial(app, 5);
    ASSERT_TRUE(app.Sees("7. Prática: pré-flop"));
    // A practice step lets the player go on only after an answer.
    EXPECT_FALSE(app.Find("PRÓXIMO").IsEnabled());

    app.Tap("Desistir");
    EXPECT_EQ(app.FindLabel("Você desistiu").GetColor(), ExtraFmt::Bad());
    EXPECT_FALSE(app.Sees("Pagar 100"));

    // Coming back asks afresh.
    app.Tap("VOLTAR");
    app.Tap("PRÓXIMO");
    EXPECT_FALSE(app.Sees("Você desistiu"));
    app.Tap("Aumentar para 300");
    app.Tap("PRÓXIMO");

    EXPECT_FALSE(app.Sees("PULAR"));
    EXPECT_FALSE(app.Find("COMEÇAR A JOGAR").IsEnabled());
    app.Tap("Passar");
    EXPECT_EQ(app.FindLabel("Você passou").GetColor(), ExtraFmt::Good());
    app.Tap("COMEÇAR A JOGAR");
    EXPECT_TRUE(app.App().MenuVisible());

    app.Restart();
    app.WaitUntilStarted();
    EXPECT_TRUE(app.App().MenuVisible());
}

TEST_F(TutorialTest, SkippingCountsAsDoneAndTheBackKeyDoesNot) {
    AdvanceTutorial(app, 2);
    // The back key closes the tutorial without marking it as done, unlike PULAR below.
    app.Back();
    EXPECT_FALSE(Settings::TutorialDone());

    OpenAccessibility(app);
    app.Tap("Rever o tutorial");
    EXPECT_TRUE(app.Sees("1. O objetivo"));
    app.Tap("PULAR");
    EXPECT_TRUE(Settings::TutorialDone());
    EXPECT_FALSE(app.App().AnyOverlayOpen());
}

}  // namespace
}  // namespace Devaze::Testing
