/*
 * Drives the app against the development server to check the Omaha, freeroll, daily challenge and
 * campaign panels: what they show, when they ask again and what a tap sends. A test sets replies
 * through the server's controls, opens a panel with StartAt, lets time pass with Wait or WaitFor,
 * then reads the visible texts, the buttons and the recorded calls. Replies set before StartAt are
 * there for the first load, while those changed later reach an open panel with its next poll. Many
 * waits are therefore chosen around the poll periods.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;
using testing::IsSupersetOf;

struct ModePanelsTest : testing::Test {
    int CallsTo(const std::string& procedure) { return Count(controls.CallsTo(procedure)); }

    AppDriver app;
    // Refers into app, so it has to be declared after it: members are initialized in the order of
    // their declaration.
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST_F(ModePanelsTest, OmahaSeatsThePlayerAtTheTappedStake) {
    StartAt(app, kOmaha);
    EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Blinds 25/50  ·  mesa livre", "Buy-in\n5.000"}));
    app.Tap(*app.FindNamed("OmahaRow1").Child("JOGAR"));
    EXPECT_EQ(SeatedBy(app, "omaha_join"), R"({"tier":"plo_amador"})");
    // The player starts with 10,000 chips, and the buy-in of 5,000 leaves 5,000.
    EXPECT_EQ(app.Player().chips, 5000);
}

TEST_F(ModePanelsTest, AFailedOmahaLoadIsToldOnlyWhileNoStakeShows) {
    ExpectWarning("Falha ao carregar as mesas de Omaha: ");
    StartAt(app, kOmaha);
    controls.Fail("omaha_tables");
    // The Omaha panel polls every 15 seconds, so 16 seconds take in one failed poll. The stakes
    // that were already loaded must stay on the screen, without the failure text.
    app.Wait(16);
    EXPECT_TRUE(app.Sees("Omaha Amador") && app.Sees("Escolha o nível"));

    // Closing and reopening makes the panel load afresh while the procedure still fails. With no
    // stake to show, it now has to tell the player.
    app.Tap("Fechar");
    app.Tap("OMAHA PLO");
    app.WaitFor("Não foi possível carregar agora. Tente de novo em instantes.", 1);
}

TEST_F(ModePanelsTest, EachPanelAsksAgainAtItsOwnPace) {
    // The last number is the poll period in seconds.
    const std::tuple<Path, const char*, double> panels[] = {{kOmaha, "omaha_tables", 15},
                                                            {kFreeroll, "get_freeroll", 20},
                                                            {kDaily, "get_daily", 20},
                                                            {kCampaign, "get_campaign", 25}};
    for (const auto& [path, procedure, period] : panels) {
        StartAt(app, path);
        // Opening the panel has already caused calls, so the polls are counted from here and not
        // from zero.
        const int before = CallsTo(procedure);
        // Stops 1.5 seconds short of the period, and the next wait ends half a second past it. For
        // Omaha that is 13.5 and then 15.5 seconds: no call by the first moment, exactly one by
        // the second.
        app.Wait(period - 1.5);
        EXPECT_EQ(CallsTo(procedure), before) << procedure;
        app.Wait(2);
        EXPECT_EQ(CallsTo(procedure), before + 1) << procedure;
    }
}

TEST_F(ModePanelsTest, APanelThatFailsToLoadSaysSoAndOffersNoMatch) {
    const std::tuple<Path, const char*, const char*, const char*> panels[] = {
        {kFreeroll, "get_freeroll", "Falha ao carregar o freeroll: ", "JOGAR AGORA"},
        {kDaily, "get_daily", "Falha ao carregar o desafio diário: ", "JOGAR AGORA"},
        {kCampaign, "get_campaign", "Falha ao carregar a campanha: ", "DESAFIAR"}};
    for (const auto& [path, procedure, warning, button] : panels) {
        StartAt(app, path);
        // The panel is opened once and closed before the failure is set up. The lobby asks for
        // these same procedures on its own, so a single failure set before the start could be
        // spent on the lobby's request instead of the panel's.
        app.Tap("Fechar");
        ExpectWarning(warning);
        // The last argument limits the failure to one call, which is the one made by reopening the
        // panel.
        controls.Fail(procedure, 500, "falha", 1);
        // The last entry of a path is the title of the tile that opens the panel, so tapping it
        // again repeats the final step of StartAt.
        app.Tap(path.back());
        app.WaitFor("Não foi possível carregar agora", 1);
        EXPECT_FALSE(app.Find(button).IsEnabled()) << procedure;
    }
}

TEST_F(ModePanelsTest, TheFreerollIsEnteredForNothing) {
    StartAt(app, kFreeroll);
    app.Tap("JOGAR AGORA");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"tournament":"freeroll"})");
    // The wallet still holds the 10,000 chips it started with, so no entry fee was taken.
    EXPECT_EQ(app.Player().chips, 10'000);
}

TEST_F(ModePanelsTest, AUsedFreerollCountsDownToZeroBesideTheWeeksTopTen) {
    FreerollDto freeroll = Freeroll();
    freeroll.available = false;
    freeroll.usedToday = true;
    freeroll.nextInMs = 10'000;
    controls.Replace("get_freeroll", freeroll);
    StartAt(app, kFreeroll);
    EXPECT_THAT(app.VisibleTexts(),
                IsSupersetOf({"Você já jogou hoje", "Próximo freeroll em 10s", "1º  3.000\n2º  1.500\n3º  500", "Você",
                              "765 pts", "Sérgio", "Sua posição: #4 com 765 pontos"}));
    EXPECT_TRUE(app.Sees("2º 20K + título  ·  3º 10K + título  (mínimo 100 pontos)\nTermina em 2d 07h"));
    EXPECT_FALSE(app.Sees("Tiago") || app.Sees("Nina"));
    EXPECT_FALSE(app.Find("JOGAR AGORA").IsEnabled());

    // Fifteen seconds run past the 10 second countdown, which must stop at zero and not turn
    // negative. They also stay short of the 20 second poll, whose reply would start the countdown
    // at 10 seconds again.
    app.Wait(15);
    EXPECT_TRUE(app.SeesExactly("Próximo freeroll em 0s"));
}

TEST_F(ModePanelsTest, TheDailyChallengeStartsFromItsPanel) {
    StartAt(app, kDaily);
    app.Tap("JOGAR AGORA");
    SeatedBy(app, "start_daily");
}

TEST_F(ModePanelsTest, TheDailyPanelGoesFromARunningMatchToItsResult) {
    // This status stands for a match still running, and the button offers the way back to it
    // instead of a new start.
    controls.Replace("get_daily", DailyChallengeDto{.status = "voltar", .available = true});
    StartAt(app, kDaily);
    EXPECT_TRUE(app.Find("VOLTAR À PARTIDA").IsEnabled());
    EXPECT_TRUE(app.Sees("Ninguém terminou o desafio ainda"));

    controls.Replace("get_daily", Daily());
    // The new reply arrives with the next poll, at most 20 seconds away, so 25 seconds are enough
    // without reopening the panel.
    app.WaitFor("Você já jogou hoje: 3.800 fichas\n+2.500 de prêmio", 25);
    for (const char* text :
         {"15 mãos contra o Bot do Dia (hoje: apertado e agressivo). Blinds 25/50, fichas de desafio: 2.000.",
          "Só por participar  →  200\n2.000+  →  800", "Sequência: 1 dia.", "Próximo desafio em 1h 0",
          "Sua posição hoje: #2 com 3.800 fichas\nMelhor resultado de todos os tempos: 3.950"}) {
        EXPECT_TRUE(app.Sees(text)) << text;
    }
    EXPECT_FALSE(app.Find("JOGAR AGORA").IsEnabled());
}

TEST_F(ModePanelsTest, TheFirstBossIsChallengedFromTheCampaign) {
    StartAt(app, kCampaign);
    app.Tap("DESAFIAR");
    SeatedBy(app, "start_campaign_boss");
}

TEST_F(ModePanelsTest, TheCampaignOpensAtTheNextBossAndAPollKeepsThePlayersSelection) {
    controls.Replace("get_campaign", Campaign());
    StartAt(app, kCampaign);
    EXPECT_THAT(app.VisibleTexts(),
                IsSupersetOf({"Chefes vencidos 2/10   ·   Estrelas 5/30", "Conceição",
                              "Prêmio da 1ª vitória:\n4.000 fichas + 200 XP + título \"Caçador de Chefes\""}));

    // Boss 5 is still locked: the list and the title show question marks, and neither the name,
    // the prize nor an enabled button may give more away.
    app.Tap("5  ?????");
    EXPECT_TRUE(app.SeesExactly("Chefe 5 · ?????"));
    EXPECT_FALSE(app.Sees("Bia") || app.Sees("Prêmio") || app.Find("DESAFIAR").IsEnabled());

    app.Tap("1  Marina");
    // Passes the 25 second campaign poll. Its reply must not throw the selection back from Marina
    // to the next boss, Conceição, at which the panel opened.
    app.Wait(26);
    EXPECT_THAT(app.VisibleTexts(), IsSupersetOf({"Marina", "REVANCHE", "Revanche: só XP pequeno (3 hoje)",
                                                  "Melhor: 6.000 fichas em 18 mãos"}));
}

TEST_F(ModePanelsTest, AChallengeThatIsNotOpenIsNotStartedEvenByAnEnabledButton) {
    // The buttons are disabled then; the handlers must not depend on that.
    controls.Replace("get_daily", Daily());
    controls.Replace("get_campaign", Campaign());
    // The entries are the path, what to pick in the panel first, the button and the procedure that
    // must not be called. The daily panel has nothing to pick, hence the null pointer.
    const std::tuple<Path, const char*, const char*, const char*> panels[] = {
        {kDaily, nullptr, "JOGAR AGORA", "start_daily"}, {kCampaign, "5  ?????", "DESAFIAR", "start_campaign_boss"}};
    for (const auto& [path, pick, button, procedure] : panels) {
        StartAt(app, path);
        if (pick) app.Tap(pick);
        Control& start = app.Find(button);
        // Guards the premise: with a button that was enabled anyway, the rest would not show that
        // the handler checks for itself.
        ASSERT_FALSE(start.IsEnabled()) << procedure;
        start.SetEnabled(true);
        app.Tap(start);
        app.Wait(1);
        EXPECT_EQ(CallsTo(procedure), 0) << procedure;
        // The button still being there shows that the tap did not take the player out of the panel
        // either.
        EXPECT_TRUE(app.Sees(button)) << procedure;
    }
}

TEST_F(ModePanelsTest, ABossIdCannotBreakOutOfItsPayload) {
    // The id holds a backslash followed by a quote. Escaping the quotes alone would leave two
    // backslashes and a bare quote, which ends the JSON string early.
    controls.Replace("get_campaign", CampaignDto{.bosses = {{.id = R"(a\","boss":"b)"}}});
    controls.Script("start_campaign_boss");
    StartAt(app, kCampaign);
    app.Tap("DESAFIAR");
    // The backslash becomes two and the quote gets one of its own, so three backslashes stand
    // before the first inner quote and the whole id stays one string value.
    EXPECT_EQ(SeatedBy(app, "start_campaign_boss"), R"({"boss":"a\\\",\"boss\":\"b"})");
}

}  // namespace
}  // namespace Devaze::Testing
