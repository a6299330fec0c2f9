/*
 * Plays the club screens through the app against the development server: founding, joining,
 * leaving, refusals and a change of account. Helpers put other players' clubs on the server first,
 * then the guest signs in and opens the list. The checks read the visible texts and, where a tap
 * must not reach the server, the recorded calls.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/PeopleRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace People;

constexpr const char* kNameField = "Nome do clube";

struct ClubsTest : testing::Test, AppDriver {};

TEST_F(ClubsTest, AClubIsCreatedFromTheRankingWhichThenShowsIt) {
    StartAsGuest();
    OpenRanking(*this, "Clubes");
    EXPECT_TRUE(Sees("Você ainda não está em um clube"));
    TapAndWait(*this, "ENTRAR OU CRIAR");
    EXPECT_TRUE(Sees("Nenhum clube ainda. Seja o primeiro a criar!"));

    // Trimmed, the name has two letters. Counting the spaces would make it four, and counting
    // UTF-8 bytes would make it three, so either mistake would let it pass the minimum.
    Type(kNameField, " Zé ");
    Tap("CRIAR CLUBE  ·  5.000 FICHAS");
    EXPECT_TRUE(Sees("pelo menos 3 letras"));
    EXPECT_THAT(Server.Controls.CallsTo("club_create"), testing::IsEmpty());

    Type(kNameField, "Ás na Manga");
    TapAndWait(*this, "CRIAR CLUBE");
    EXPECT_TRUE(Sees("Clube criado!") && Sees("DONO DO CLUBE") && Sees("Ás na Manga  (seu clube)"));
    EXPECT_TRUE(Sees("0 pontos  ·  1º lugar  ·  1/20 membros"));
    // Founding costs 5,000 of the 10,000 chips the guest starts with.
    EXPECT_EQ(App().ChipsNow(), 5000);

    Back();
    EXPECT_TRUE(Sees("Ás na Manga  (seu)") && SeesExactly("1 membro") && Sees("VER CLUBE"));
}

TEST_F(ClubsTest, AClubIsJoinedAndLeftWithTwoTaps) {
    FoundClub(*this, "Reis", {&AddRival(*this, "Marina", 1200)});
    FoundClub(*this, "Valetes", {&AddRival(*this, "Caio", 30)});
    StartAsGuest();
    OpenClubs(*this);
    TapNear("ENTRAR", "Valetes");
    WaitFor("Bem-vindo ao clube!");
    // The guest brings no points, so the club keeps Caio's 30 and stays behind the 1,200 of Reis.
    EXPECT_TRUE(Sees("30 pontos  ·  2º lugar  ·  2/20 membros"));
    EXPECT_FALSE(SeesExactly("ENTRAR"));

    // The player's own row offers no report, while another member's row does.
    Tap("(você)");
    EXPECT_FALSE(Sees("DENUNCIAR"));
    Tap("Caio");
    EXPECT_TRUE(Sees("DENUNCIAR"));
    Back();

    Tap("SAIR DO CLUBE");
    EXPECT_TRUE(Sees("TOQUE DE NOVO PARA SAIR"));
    // The confirmation has lapsed after 4.1 seconds, so leaving takes two new taps.
    Wait(4.1);
    EXPECT_THAT(Server.Controls.CallsTo("club_leave"), testing::IsEmpty());
    TapTwice(*this, "SAIR DO CLUBE");
    EXPECT_TRUE(Sees("Você saiu do clube.") && Sees("CRIE O SEU CLUBE"));

    // The last confirmation does not carry over to the next club.
    TapNear("ENTRAR", "Reis");
    TapAndWait(*this, "SAIR DO CLUBE");
    EXPECT_TRUE(Sees("Reis  (seu clube)"));
}

TEST_F(ClubsTest, AFullClubARefusalAndAFailureChangeNothing) {
    StartAsGuest();
    // With a limit of five, the club of five is full and its button disabled. The club of four
    // keeps the only ENTRAR on the screen.
    Server.Controls.Replace("get_clubs", ClubsDto{.top = {{"a", "Lotado", 5}, {"b", "Aberto", 4}}, .maxMembers = 5});
    OpenClubs(*this);
    EXPECT_FALSE(Find("CHEIO").IsEnabled());

    // A refusal that carries no reason gets a general text. The failed call below gets another
    // text and a logged warning as well.
    Server.Controls.Replace("club_join", "{\"ok\":false}");
    Tap("ENTRAR");
    WaitFor("Não deu certo, tente de novo.");
    ExpectWarning("falha simulada");
    Server.Controls.Fail("club_join");
    Tap("ENTRAR");
    WaitFor("Não foi possível entrar agora.");
    EXPECT_TRUE(Sees("Aberto"));
}

TEST_F(ClubsTest, TheNextAccountSeesNothingOfThisOnes) {
    Link(AddPlayer("Ana"));
    FoundClub(*this, "Reis", {&Player()});
    StartAsGuest();
    OpenClubs(*this);
    EXPECT_TRUE(Sees("Reis  (seu clube)"));
    Back();

    SwitchAccount(*this);
    ExpectWarning("Falha ao carregar os clubes: ");
    // With this load failing, no fresh list can cover up what the first account left behind, so a
    // remaining "Reis" would be seen.
    Server.Controls.Fail("get_clubs");
    OpenClubs(*this);
    EXPECT_TRUE(Sees("Não foi possível carregar os clubes agora."));
    EXPECT_FALSE(Sees("Reis"));
}

}  // namespace
}  // namespace Devaze::Testing
