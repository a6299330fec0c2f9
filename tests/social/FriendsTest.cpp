/*
 * Takes friendship and private tables through the app: requests by code, the buttons of each row,
 * polling, watching, joining and entering by code. Other players act through their own clients or
 * are set up on the server, and the open panel learns of it from its repeated get_friends calls.
 * Replaced and delayed replies pin down what a row shows and which calls may overlap. The
 * private-table tests compare the screen with the table the server really holds.
 */
#include <gmock/gmock.h>

#include "devserver/poker/tables/CashTable.h"
#include "support/ExpectedLog.h"
#include "support/app/PeopleRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace People;

constexpr const char* kCodeField = "Código do amigo";

struct FriendsTest : testing::Test, AppDriver {
    int CallsTo(const std::string& procedure) const { return Count(Server.Controls.CallsTo(procedure)); }
    // Needs a cash table on the server, since at(0) throws when there is none.
    const DevServer::CashTable& OnlyTable() const { return *Server.Matches.All<DevServer::CashTable>().at(0); }
};

TEST_F(FriendsTest, ARequestByCodeIsAcceptedAndThePollShowsTheFriend) {
    PokerClient& marina = AddPlayer("Marina");
    StartAsGuest();
    OpenFriends(*this);
    EXPECT_TRUE(Sees("Você ainda não tem amigos."));
    Tap("COPIAR");
    EXPECT_EQ(Machine.Clipboard(), CodeOf(*this, Player()));

    Tap("PEDIR");
    // An empty field is answered on the spot, without a call to the server.
    EXPECT_TRUE(Sees("Digite o código do amigo"));
    EXPECT_EQ(CallsTo("friend_request"), 0);
    Type(kCodeField, "000000");
    TapAndWait(*this, "PEDIR");
    EXPECT_TRUE(Sees("Código não encontrado."));
    // A code that was refused stays in the field to be corrected. One that was accepted is cleared
    // from it below.
    EXPECT_EQ(FindField(kCodeField).Text(), "000000");

    Type(kCodeField, CodeOf(*this, AccountOf(marina)));
    TapAndWait(*this, "PEDIR");
    EXPECT_TRUE(Sees("Pedido enviado!") && Sees("esperando resposta"));
    EXPECT_EQ(FindField(kCodeField).Text(), "");

    // Marina accepts from her own client, so the guest's panel can only find out by its next poll,
    // which comes within the 8.5 seconds.
    Await(marina.FriendActionAsync("friend_accept", Player().id));
    WaitFor("AMIGOS  (1 de 50)", 8.5);
    EXPECT_TRUE(SeesExactly("online"));

    // Leaving for the other tab stops the polling. Twenty seconds would have held at least two
    // more polls.
    Tap("MESA PRIVADA");
    const int loads = CallsTo("get_friends");
    Wait(20);
    EXPECT_EQ(CallsTo("get_friends"), loads);
}

TEST_F(FriendsTest, EachButtonOfARowActsOnThatPlayer) {
    // Bia and Caio ask the player, and the player asks Dora, which gives the first two rows
    // ACEITAR and RECUSAR and the last one CANCELAR.
    for (const char* name : {"Bia", "Caio"}) AskFriendship(*this, AddRival(*this, name), Player());
    AskFriendship(*this, Player(), AddRival(*this, "Dora"));
    StartAsGuest();
    OpenFriends(*this);

    // The order matters: Caio can be removed only because the first step made him a friend.
    const struct {
        const char *button, *name, *status;
        bool stays;
    } steps[] = {{"ACEITAR", "Caio", "Agora vocês são amigos!", true},
                 {"RECUSAR", "Bia", "Pedido recusado", false},
                 {"CANCELAR", "Dora", "Pedido cancelado", false},
                 {"REMOVER", "Caio", "Amigo removido", false}};
    for (const auto& step : steps) {
        TapNear(step.button, step.name);
        WaitFor(step.status);
        EXPECT_EQ(SeesExactly(step.name), step.stays) << step.button;
    }
}

TEST_F(FriendsTest, APollUnderTheFingerDoesNotDropThePress) {
    AddFriend(*this, "Marina");
    StartAsGuest();
    OpenFriends(*this);
    const int loads = CallsTo("get_friends");
    const Vec2 point = Find("REMOVER").ScreenRect().Center();
    // Start and end are the same point, so this is one long press, held until a poll has refreshed
    // the list. Rows rebuilt by that poll would take the pressed button away and the release would
    // do nothing.
    Drag(point, point, 0.1, 9);
    EXPECT_GT(CallsTo("get_friends"), loads);
    WaitFor("Amigo removido");
    EXPECT_FALSE(Sees("Marina"));
}

TEST_F(FriendsTest, ARowOffersWhatThePlaceAllows) {
    StartAsGuest();
    // Both permissions are set in the first three cases. The offline friend at a table then offers
    // ENTRAR but not ASSISTIR, and the online friend without a place the reverse. The last two
    // have no permission and offer neither, and the unknown kind "nova" reads as an ordinary
    // "Mesa".
    const struct {
        bool online;
        FriendWhereDto where;
        const char* line;
        bool join, watch;
    } cases[] = {{false, {"table", "Amador", true, true}, "offline", true, false},
                 {true, {"", "", true, true}, "online", false, true},
                 {true, {"private", "Elite", true, true}, "Mesa privada · Elite", true, true},
                 {true, {"tour", "Turbo"}, "Torneio · Turbo", false, false},
                 {true, {"nova", "Truco"}, "Mesa · Truco", false, false}};
    for (const auto& [online, where, line, join, watch] : cases) {
        Server.Controls.Replace("get_friends",
                                FriendsDto{.friends = {{.name = "Bia", .online = online, .where = where}}});
        OpenFriends(*this);
        EXPECT_TRUE(SeesExactly(line));
        EXPECT_EQ(SeesExactly("ENTRAR"), join) << line;
        EXPECT_EQ(SeesExactly("ASSISTIR"), watch) << line;
        Back();
    }
}

TEST_F(FriendsTest, TheHeadingWeighsTheFriendsOnlyAgainstALimitThatIsThere) {
    StartAsGuest();
    // A limit that is missing, zero or negative counts as none, so the heading gives just the
    // number of friends. A limit of 1 cuts the list to one row, and the heading counts that row,
    // not the two in the reply.
    const struct {
        const char* limits;
        const char* heading;
        bool both;  ///< whether the second friend has a row
    } cases[] = {{"", "AMIGOS  (2)", true},
                 {R"(,"limits":{})", "AMIGOS  (2)", true},
                 {R"(,"limits":{"friends":0})", "AMIGOS  (2)", true},
                 {R"(,"limits":{"friends":-1})", "AMIGOS  (2)", true},
                 {R"(,"limits":{"friends":50})", "AMIGOS  (2 de 50)", true},
                 {R"(,"limits":{"friends":1})", "AMIGOS  (1 de 1)", false}};
    for (const auto& [limits, heading, both] : cases) {
        // Written as text so that the limits can be left out altogether, not merely be zero.
        Server.Controls.Replace("get_friends",
                                std::string(R"({"friends":[{"name":"Bia"},{"name":"Caio"}])") + limits + "}");
        OpenFriends(*this);
        EXPECT_TRUE(SeesExactly(heading)) << limits;
        EXPECT_TRUE(SeesExactly("Bia")) << limits;
        EXPECT_EQ(SeesExactly("Caio"), both) << limits;
        Back();
    }
}

TEST_F(FriendsTest, FailuresKeepTheListAndOneOperationRunsAtATime) {
    HostPrivateTable(*this, AddFriend(*this, "Marina"));
    StartAsGuest();
    OpenFriends(*this);

    Server.Controls.Replace("friend_remove", "{\"ok\":false}");
    // The delay keeps the removal running while ASSISTIR is tapped. That tap is dropped, not
    // queued, so friend_watch has no call even after the removal is answered.
    Server.Controls.Delay("friend_remove", 1);
    Tap("REMOVER");
    Tap("ASSISTIR");
    WaitFor("Não foi possível agora");
    EXPECT_EQ(CallsTo("friend_watch"), 0);

    // A reply that says ok but names no table is still treated as a refusal.
    Server.Controls.Replace("friend_watch", FriendWatchDto{.ok = true});
    Tap("ASSISTIR");
    WaitFor("Não dá para assistir agora");

    ExpectWarning("Falha ao entrar na mesa do amigo: ");
    Server.Controls.Fail("friend_join");
    Tap("ENTRAR");
    WaitFor("Não foi possível agora. Tente de novo.");

    ExpectWarning("Falha ao carregar os amigos: ");
    Server.Controls.Fail("get_friends");
    // The dashes show that the failed poll has been dealt with. Marina's row from the earlier load
    // must outlast it.
    WaitFor("------");
    EXPECT_TRUE(Sees("Marina"));
}

TEST_F(FriendsTest, AFriendsPrivateTableIsWatchedAndThenJoined) {
    HostPrivateTable(*this, AddFriend(*this, "Marina"));
    StartAsGuest();
    OpenFriends(*this);
    Tap("ASSISTIR");
    WaitForSeat(*this, "Marina");
    // A watcher is counted as a spectator and holds no seat. Only ENTRAR, after leaving, makes the
    // guest a player.
    EXPECT_EQ(OnlyTable().SpectatorCount(), 1);
    EXPECT_FALSE(OnlyTable().HasPlayer(Player().id));

    TapAndWait(*this, "Sair");
    OpenFriends(*this);
    Tap("ENTRAR");
    WaitForSeat(*this, "Marina");
    EXPECT_TRUE(OnlyTable().HasPlayer(Player().id));
}

TEST_F(FriendsTest, APrivateTableIsCreatedAndEntered) {
    StartAsGuest();
    OpenPrivateTables(*this);
    Tap("Amador");
    EXPECT_TRUE(Sees("Blinds 25/50   ·   buy-in 5.000"));
    // The label tells the present state, so tapping NÃO turns the bots on, as the table's rules
    // confirm.
    Tap("Completar com bots: NÃO");
    TapAndWait(*this, "CRIAR MESA");
    EXPECT_EQ(OnlyTable().Rules().TierId, "amador");
    EXPECT_TRUE(OnlyTable().Rules().Bots);

    // The second table is too expensive and is refused. The first one stays on offer, and COPIAR
    // still gives its code.
    Tap("Lenda");
    TapAndWait(*this, "CRIAR MESA");
    EXPECT_TRUE(Sees("Fichas insuficientes"));
    Tap("COPIAR");
    EXPECT_EQ(Machine.Clipboard(), OnlyTable().Info.Code);

    Tap("ENTRAR NA MESA");
    WaitUntil([&] { return OnlyTable().HasPlayer(Player().id); });
    TapAndWait(*this, "Sair");
    OpenFriends(*this);
    // After a game the form is back at its first choices, 5/10 without bots, and no longer offers
    // the earlier table.
    EXPECT_TRUE(Sees("Blinds 5/10") && Sees("Completar com bots: NÃO"));
    EXPECT_FALSE(Sees("ENTRAR NA MESA") || Sees(OnlyTable().Info.Code));
}

TEST_F(FriendsTest, APrivateTableIsEnteredByItsCodeOnly) {
    const PrivateTableDto table = HostPrivateTable(*this, AddPlayer("Marina"));
    StartAsGuest();
    for (const auto& [code, status] :
         {std::pair{"", "Digite o código da mesa"}, {"000000", "Nenhuma mesa tem este código."}}) {
        EnterByCode(*this, code);
        EXPECT_TRUE(Sees(status));
        Back();
    }
    // The code is accepted in lower case too, although the server gave it out in another form.
    EnterByCode(*this, Text::Lower(table.code));
    WaitForSeat(*this, "Marina");
    EXPECT_TRUE(OnlyTable().HasPlayer(Player().id));
    Tap("Convidar");
    EXPECT_EQ(Machine.Clipboard(), table.code);
}

TEST_F(FriendsTest, TheNextAccountSeesNothingOfThisOnes) {
    Link(AddPlayer("Ana"));
    Befriend(*this, AddRival(*this, "Marina"));
    const std::string code = CodeOf(*this, Player());
    StartAsGuest();
    OpenFriends(*this);
    Back();
    // The first visit filled the list, so the second shows Marina while its own request is still
    // under way. That request is left open across the change of account.
    Server.Controls.Delay("get_friends", 8);
    OpenFriends(*this);
    EXPECT_TRUE(Sees("Marina") && Sees(code));
    Back();

    SwitchAccount(*this);
    // The second account's request takes 15 seconds, so the reply that lands during the wait of
    // eight belongs to the first account and must be thrown away.
    Server.Controls.Delay("get_friends", 15);
    OpenFriends(*this);
    Wait(8);  // the first account's reply arrives
    EXPECT_FALSE(Sees("Marina") || Sees(code));
    Tap("COPIAR");
    EXPECT_EQ(Machine.Clipboard(), "");
}

}  // namespace
}  // namespace Devaze::Testing
