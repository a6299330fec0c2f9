/*
 * Plays the app against its in-process server to check how a player reports and blocks others from
 * a chat line, a seat or a ranking row. The usual path is to prepare accounts on the server, start
 * the app, reach a card or the blocked list, and tap twice: the first tap asks for confirmation
 * and the second sends. Results are read in three places, the screen, the server's stored reports
 * and the app's Blocklist. Several tests delay or replace replies to check which card or account a
 * result may touch.
 */
#include "devserver/social/Moderation.h"

#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/PeopleRoutes.h"
#include "support/app/TableRig.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Testing {
namespace {

using namespace People;
using testing::IsEmpty;

// Stands on a card that has no result to tell yet, so seeing it proves that no late message has
// taken its place.
constexpr const char* kHint = "A denúncia é anônima";

struct ModerationTest : testing::Test, AppDriver {
    const std::vector<DevServer::PlayerReport>& Reports() {
        return Server.Get<DevServer::Moderation>().ReportsBy(Player());
    }

    void OpenCardOfCaio() {
        StartAsGuest();
        OpenRanking(*this);
        Tap("Caio");
    }

    // Created with the fixture, after the AppDriver base, so Caio exists on the server before a
    // test starts the app.
    DevServer::Account& caio = AddRival(*this, "Caio");
};

TEST_F(ModerationTest, AReportFromTheChatThenABlockThatMasksThenAnUnblock) {
    PokerClient& marina = AddPlayer("Marina");
    AccountOf(marina).xp = 50;
    const auto say = [&](const char* text) {
        Await(marina.SendChatAsync(text, false));
        Wait(0.3);
    };
    StartAsGuest();
    EnterByCode(*this, HostPrivateTable(*this, marina).code);
    WaitForSeat(*this, "Marina");
    say("seu pato");
    TapAndWait(*this, "Chat");
    Tap("seu pato");

    TapTwice(*this, "Ofensa no chat");
    EXPECT_TRUE(Sees("Denúncia enviada."));
    ASSERT_EQ(Reports().size(), 1);
    EXPECT_EQ(Reports()[0].reason, "chat");
    // The tapped chat line travels with the report; at throws on an empty context, so a report
    // without it fails here.
    EXPECT_EQ(Reports()[0].context.at(0).text, "seu pato");

    TapTwice(*this, "Bloquear");
    EXPECT_TRUE(Sees("Marina  (bloqueado)"));
    Back();
    WaitForSeat(*this, "Jogador bloq");
    say("pato de novo");
    // The input hint proves that the chat is still open; without it, the missing message below
    // would prove nothing.
    EXPECT_TRUE(Sees("Escreva aqui..."));
    EXPECT_FALSE(Sees("pato de novo"));

    TapAndWait(*this, "Sair");
    OpenRanking(*this);
    EXPECT_TRUE(Sees("Jogador bloqueado"));
    EXPECT_FALSE(Sees("Marina"));

    OpenBlocked(*this);
    EXPECT_TRUE(Sees("Marina"));
    TapTwice(*this, "Desbloquear");
    EXPECT_TRUE(Sees("Você não bloqueou ninguém."));
    Back();
    OpenRanking(*this);
    EXPECT_TRUE(Sees("Marina"));
}

TEST_F(ModerationTest, ASeatOpensTheCardWithoutTheChat) {
    StartAsGuest();
    EnterByCode(*this, HostPrivateTable(*this, AddPlayer("Marina")).code);
    WaitForSeat(*this, "Marina");
    Tap(TableRig::AvatarAt(1));
    TapTwice(*this, "Comportamento ofensivo");
    EXPECT_EQ(Reports().at(0).reason, "behavior");
    EXPECT_THAT(Reports().at(0).context, IsEmpty());
}

TEST_F(ModerationTest, OnlyASecondTapOnTheSameButtonInTimeSends) {
    OpenCardOfCaio();
    // Each tap lands on another button than the one before, so the confirmation moves on and four
    // taps send nothing.
    for (const char* button : {"Trapaça", "Outro motivo", "Bloquear", "Trapaça"}) Tap(button);
    Wait(4.1);
    EXPECT_FALSE(Sees("Toque de novo"));
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_FALSE(Blocklist::IsBlocked(caio.id));

    TapTwice(*this, "Trapaça");
    EXPECT_EQ(Reports().at(0).reason, "cheating");
    // Another reason does not help: the second report on the same person is refused.
    TapTwice(*this, "Outro motivo");
    EXPECT_TRUE(Sees("Você já denunciou essa pessoa hoje."));

    ExpectWarning("falha simulada");
    Server.Controls.Fail("report_player");
    TapTwice(*this, "Trapaça");
    EXPECT_TRUE(Sees("Não foi possível denunciar agora."));
}

TEST_F(ModerationTest, ALateResultStaysOffTheNextCard) {
    const std::string dora = AddRival(*this, "Dora").id;
    OpenCardOfCaio();
    // Holding both replies lets the test choose the card that is open when each of them arrives.
    Server.Controls.Hold("block_player");
    Server.Controls.Hold("report_player");
    TapTwice(*this, "Bloquear");
    Back();
    Tap("Dora");
    EXPECT_TRUE(Sees(kHint));
    TapTwice(*this, "Trapaça");

    Server.Controls.Restore("block_player");
    WaitUntil([&] { return Blocklist::IsBlocked(caio.id); });
    // Caio's block has now succeeded, but Dora's own report is still pending, so her button must
    // not ask for a confirmation.
    Tap("Bloquear");
    EXPECT_TRUE(Sees("Enviando..."));
    EXPECT_FALSE(Sees("Toque de novo")) << "Dora's card is still busy";

    Back();
    Tap("Caio");
    Server.Controls.Restore("report_player");
    Wait(0.2);
    EXPECT_TRUE(Sees(kHint) && Sees("Caio  (bloqueado)"));
    EXPECT_FALSE(Blocklist::IsBlocked(dora));
}

TEST_F(ModerationTest, OnlyAReplyThatCarriesAListReplacesTheBlockList) {
    Block(*this, Player(), caio);
    StartAsGuest();
    // This refusal has no blocked list, so the app must keep the one it has and show the server's
    // text.
    Server.Controls.Replace("unblock_player", R"({"ok":false,"error":"Agora não."})");
    OpenBlocked(*this);
    TapTwice(*this, "Desbloquear");
    EXPECT_TRUE(Sees("Agora não.") && Sees("Caio") && SeesExactly("Desbloquear"));
    Back();

    Server.Controls.Replace("list_blocked", R"({"ok":false})");
    OpenBlocked(*this);
    EXPECT_TRUE(Sees("Não foi possível carregar agora."));
    Back();

    OpenRanking(*this);
    Tap("Jogador bloqueado");
    TapTwice(*this, "Desbloquear");
    EXPECT_TRUE(Sees("Agora não."));
    EXPECT_TRUE(Blocklist::IsBlocked(caio.id));

    // Here the list is present though ok is false, so it is taken and Caio is free; with no error
    // text, the general message shows.
    Server.Controls.Replace("unblock_player", R"({"ok":false,"blocked":[]})");
    TapTwice(*this, "Desbloquear");
    EXPECT_TRUE(Sees("Não foi possível agora."));
    EXPECT_FALSE(Blocklist::IsBlocked(caio.id));
}

TEST_F(ModerationTest, AConfirmationRunningOutUnderTheFingerDoesNotDropThePress) {
    DevServer::Account& dora = AddRival(*this, "Dora");
    for (const DevServer::Account* rival : {&caio, &dora}) Block(*this, Player(), *rival);
    StartAsGuest();
    OpenBlocked(*this);
    TapNear("Desbloquear", "Caio");
    // Caio's button now reads "Toque de novo", which leaves Dora's as the one to be found by
    // "Desbloquear".
    const Vec2 doras = Find("Desbloquear").ScreenRect().Center();
    // Both ends are the same point, so this is a long press during which Caio's confirmation runs
    // out and his label changes back.
    Drag(doras, doras, 0.1, 4.5);
    TapNear("Toque de novo", "Dora");
    WaitUntil([&] { return !Blocklist::IsBlocked(dora.id); });
    EXPECT_TRUE(Blocklist::IsBlocked(caio.id));
}

TEST_F(ModerationTest, AfterAnInAppSignInTheBlockListIsTheNewAccounts) {
    PokerClient& ana = AddPlayer("Ana");
    Link(ana);
    const DevServer::Account& dora = AddRival(*this, "Dora");
    Block(*this, AccountOf(ana), dora);
    Block(*this, Player(), caio);
    StartAsGuest();
    EXPECT_TRUE(Blocklist::IsBlocked(caio.id));
    // Slows a single reply, the first account's, so that it arrives after the switch; taking it
    // then would block Caio for Ana.
    Server.Controls.Delay("list_blocked", 6, 1);
    OpenBlocked(*this);
    Back();

    SwitchAccount(*this);
    Wait(6);  // the first account's list arrives
    EXPECT_TRUE(Blocklist::IsBlocked(dora.id));
    EXPECT_FALSE(Blocklist::IsBlocked(caio.id));
}

}  // namespace
}  // namespace Devaze::Testing
