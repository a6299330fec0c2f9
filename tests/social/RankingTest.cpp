/*
 * Checks the ranking page: its boards, the player's own place, the season's card and the way from
 * a row to that person's card. Some tests rank real accounts on the server, others hand the page a
 * made-up reply. The page must show the board chosen last, whatever order the replies come in.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/PeopleRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace People;

struct RankingTest : testing::Test, AppDriver {
    // The reply is replaced before the page is left and opened again, because opening is what
    // fetches it.
    void Show(const RankingDto& reply, std::string_view tab) {
        Server.Controls.Replace("get_ranking", reply);
        Tap("Início");
        OpenRanking(*this, tab);
    }
};

TEST_F(RankingTest, ShowsTheTenBestAndThePlayersOwnPlace) {
    // Whole division gives 2000, 1000, 666 and so on down to 181, so the order is fixed and rival
    // 11 falls just outside the ten rows.
    for (int place = 1; place <= 11; ++place) AddRival(*this, "Rival " + std::to_string(place), 2000 / place);
    Server.HandFinished.Raise(Player(), {});
    Player().chips = 1'234'567;
    StartAsGuest();

    OpenRanking(*this);
    EXPECT_TRUE(SeesExactly("#1"));
    // The player's own row opens no card, hence no report button.
    Tap("(você)");
    EXPECT_FALSE(Sees("DENUNCIAR"));

    TapAndWait(*this, "Experiência");
    EXPECT_TRUE(Sees("14.000 XP") && Sees("Rival 10") && SeesExactly("#12"));
    EXPECT_FALSE(Sees("Rival 11"));
    Tap("Rival 7");
    EXPECT_TRUE(Sees("DENUNCIAR") && Sees("Rival 7"));
}

TEST_F(RankingTest, OnlyTheSelectedBoardsReplyShows) {
    FoundClub(*this, "Reis", {&AddRival(*this, "Marina")});
    StartAsGuest();
    OpenRanking(*this);
    // This board is already showing, so the tap must not load it a second time.
    Tap("Mais fichas");
    EXPECT_EQ(Server.Controls.CallsTo("get_ranking").size(), 1);

    // The delays cover one call each. The season's reply, asked for last, comes first, and the
    // late ones must not replace it.
    Server.Controls.Delay("get_ranking", 1, 1);
    Server.Controls.Delay("get_clubs", 1, 1);
    for (const char* tab : {"Experiência", "Clubes", "Temporada"}) Tap(tab);
    Wait(1.5);
    EXPECT_TRUE(Sees("Marina") && SeesExactly("10 pts"));
    EXPECT_FALSE(Sees("Reis"));

    TapAndWait(*this, "Clubes");
    Tap("Reis");
    EXPECT_FALSE(Sees("DENUNCIAR")) << "the row was Marina's on the board before";

    ExpectWarning("Falha ao carregar o ranking: ");
    Server.Controls.Fail("get_ranking");
    TapAndWait(*this, "Experiência");
    EXPECT_TRUE(Sees("Carregando..."));
}

TEST_F(RankingTest, TheSeasonsCardTellsItsDeadlinePrizeAndGoal) {
    StartAsGuest();
    // Whole units are cut, not rounded: 5,400,000 ms is an hour and a half and shows as 1h. At 49
    // of 50 points the goal is still told; at 50 the avatar is unlocked. A time already past gives
    // 0h, and a missing prize leaves its place blank.
    const std::pair<SeasonInfoDto, const char*> cases[] = {
        {{.label = "Março", .endsInMs = 86'400'000, .prizes = {9000, 1}, .avatarPoints = 50, .myPoints = 49},
         "MARÇO  ·  termina em 1 dia  ·  1º leva 9.000  ·  avatar aos 50 pts (você: 49)"},
        {{.endsInMs = 172'800'000, .avatarPoints = 50, .myPoints = 50},
         "2 dias  ·    ·  avatar da temporada liberado!"},
        {{.endsInMs = 5'400'000}, "termina em 1h"},
        {{.endsInMs = INT64_MIN}, "termina em 0h"}};
    for (const auto& [season, line] : cases) {
        Show({.board = "season", .season = season}, "Temporada");
        EXPECT_TRUE(Sees(line)) << line;
    }
    EXPECT_TRUE(Sees("Ninguém no ranking ainda.") && Sees("Jogue mãos e rodadas para pontuar") && Sees("0 pts"));

    Show({.board = "xp"}, "Experiência");
    EXPECT_FALSE(Sees("SUA POSIÇÃO"));
}

TEST_F(RankingTest, OddEntriesAreDrawnWithoutHarm) {
    StartAsGuest();
    // Twelve entries for ten rows: index 9 is the last one drawn and index 10 is cut. Angle
    // brackets are stripped from names, and an empty name becomes "Jogador".
    std::vector<RankEntryDto> entries(
        12, {.rank = INT32_MIN, .avatar = INT32_MAX, .frame = "../x", .title = "?", .score = INT32_MIN});
    entries[9].name = "<b>Décimo</b>";
    entries[10].name = "Sobra";
    Show({.board = "chips", .entries = entries}, "Mais fichas");
    EXPECT_TRUE(SeesExactly("bDécimo/b") && SeesExactly("Jogador"));
    EXPECT_FALSE(Sees("Sobra"));
    Tap("Décimo");
    EXPECT_FALSE(Sees("DENUNCIAR")) << "it has no user id";
}

}  // namespace
}  // namespace Devaze::Testing
