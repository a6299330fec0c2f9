/*
 * Tests the lobby pages that draw the stakes as tables in a hall, for Hold'em, blackjack and
 * Omaha. The first tap on a table selects it and a second one enters it, while the play button
 * enters whatever is selected. Each test therefore checks both the line that names the selection
 * and the join request. The lists come from the server controls, so a test that needs another list
 * replaces it before StartAt.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

struct HallsTest : testing::Test {
    HallsTest() {
        app.Keep<PlainHallArt>();
        controls.Replace("list_tables", Lists());
    }
    // Taps by the position of the table in the hall, counted from 0, because the drawn tables are
    // found by node name and not by their text.
    void TapTable(int index) { app.Tap(*app.FindNamed("HallTable" + std::to_string(index)).Child("Table")); }

    AppDriver app;
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST_F(HallsTest, OneTapSelectsATableAndTheNextEntersIt) {
    StartAt(app, kHoldem);
    EXPECT_TRUE(app.SeesExactly("Amador  ·  blinds 25/50"));

    TapTable(0);
    EXPECT_TRUE(app.SeesExactly("Iniciante  ·  blinds 5/10"));
    EXPECT_THAT(controls.CallsTo("quick_join"), testing::IsEmpty());
    TapTable(0);
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"tier":"iniciante"})");
}

TEST_F(HallsTest, ATableBeyondTheWalletIsNeverEntered) {
    StartAt(app, kHoldem);
    EXPECT_TRUE(app.SeesExactly("BUY-IN 20K  ·  FALTAM 10K"));
    TapTable(2);
    TapTable(2);
    EXPECT_TRUE(app.SeesExactly("Faltam 10.000 fichas para o buy-in desta mesa"));
    // Calls the button's handler directly, so that the wallet is checked there too and not just in
    // the taps on the table.
    app.App().OnPlayClicked();
    app.Wait(1);
    EXPECT_THAT(controls.CallsTo("quick_join"), testing::IsEmpty());
}

TEST_F(HallsTest, ThePlayButtonNamesTheSelectionAfterAnUpdateOnAnotherTab) {
    StartAt(app, kHoldem);
    app.Tap("Loja");
    app.Wait(1);
    app.Tap("Início");
    app.Wait(0.5);
    EXPECT_TRUE(app.SeesExactly("Amador  ·  blinds 25/50"));
    app.Tap("JOGAR");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"tier":"amador"})");
}

TEST_F(HallsTest, MoreStakesThanPlacesShowAsCards) {
    TierListDto lists = Lists();
    // Fills the list up to seven with copies of the last stake, more than the hall has places for,
    // so the page has to fall back to cards.
    lists.tiers.resize(7, lists.tiers.back());
    controls.Replace("list_tables", lists);
    StartAt(app, kHoldem);
    EXPECT_TRUE(app.Sees("RECOMENDADA"));
    EXPECT_FALSE(app.Sees("Toque numa mesa"));
}

TEST_F(HallsTest, BlackjackRecommendsTheDearestTableThatLeavesTwentyBets) {
    // 2000 chips are exactly 20 bets of 100. One chip less is not enough, and the table with bets
    // from 50 takes over. That smaller wallet is the last one set, so the join below asks for
    // bj50.
    for (const auto& [chips, table] :
         {std::pair{2000, "Reservada  ·  aposta 100 – 250K"}, {1999, "Salão  ·  aposta 50 – 2.500"}}) {
        app.Player().chips = chips;
        StartAt(app, kBlackjackTables);
        EXPECT_TRUE(app.SeesExactly(table)) << chips;
    }
    controls.Script("bj_join");
    app.Tap("JOGAR");
    app.WaitUntil([&] { return !controls.CallsTo("bj_join").empty(); });
    EXPECT_EQ(controls.CallsTo("bj_join").front().Payload, R"({"tier":"bj50"})");
}

TEST_F(HallsTest, TheOmahaHallShowsTheFirstThreeStakesAndEntersOne) {
    auto omaha = Json::Read<OmahaListDto>(app.Server.Call(app.Player(), "omaha_tables"));
    // A fourth stake is added to the server's own three, to show that it is left out and does not
    // push the others aside.
    omaha.tiers.push_back({"quarta", "Quarta", 1, 2, 200});
    controls.Replace("omaha_tables", omaha);
    StartAt(app, kOmaha);
    EXPECT_TRUE(app.SeesExactly("OMAHA PROFISSIONAL"));
    EXPECT_FALSE(app.Sees("QUARTA"));

    TapTable(1);
    TapTable(1);
    EXPECT_EQ(SeatedBy(app, "omaha_join"), R"({"tier":"plo_amador"})");
}

TEST_F(HallsTest, TheOmahaHallTriesAgainAfterAFailedLoad) {
    ExpectWarning("Falha ao carregar as mesas de Omaha: ");
    controls.Fail("omaha_tables", 500, "falha", 1);
    StartAt(app, kOmaha);
    EXPECT_TRUE(app.SeesExactly("Não foi possível carregar as mesas de Omaha agora"));
    // The app has to try again by itself. After 14 seconds the second attempt is under way, and
    // only the first call was set to fail, so the tables follow within a second.
    app.Wait(14);
    EXPECT_TRUE(app.SeesExactly("Carregando as mesas de Omaha..."));
    app.WaitFor("OMAHA INICIANTE", 1);
}

}  // namespace
}  // namespace Devaze::Testing
