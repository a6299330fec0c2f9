/*
 * Follows the player from the lobby into a game and home again, with the real app talking to a
 * test server in the same process. Each test opens a lobby page with StartAt, taps a card or the
 * play button, and then looks at three things: the request sent, the wallet and what the screen
 * says. Through the controls a test can hold, fail or script an answer, or record the calls.
 * WaitForSeat and WaitForMenu mark the two ends of the trip and wait until the app is no longer
 * busy, since a tap in between would be ignored.
 */
#include <gtest/gtest.h>

#include "devserver/player/Items.h"
#include "platform/core/Text.h"
#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"
#include "support/app/TableRig.h"
#include "ui/Formats.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

class EnterAndLeaveTest : public testing::Test {
protected:
    void WaitForSeat() {
        app.WaitUntil([&] { return app.SeesExactly("Sair") && !app.App().IsBusy(); });
    }
    void WaitForMenu() {
        app.WaitUntil([&] { return app.App().MenuVisible() && !app.App().IsBusy(); });
    }

    AppDriver app;
    // A reference into the app above, so it has to be declared after it.
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST_F(EnterAndLeaveTest, ANewGuestPlaysAHandOfTheFirstPresetAndComesHomeWithTheRightBalance) {
    StartAt(app, {});
    const int before = app.Player().chips;
    app.Tap("JOGAR");
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"campo":"mesa_iniciante"})");
    EXPECT_EQ(app.Player().chips, before - 1000);
    EXPECT_FALSE(app.Sees("Início"));

    // The button to fold shows up on the player's own turn, which may take a while as the others
    // act first.
    app.WaitFor("Desistir", 60);
    app.Tap("Desistir");
    app.Tap("Sair");
    app.WaitFor("As fichas voltam para a carteira quando a mão terminar");
    app.WaitUntil([&] { return app.Player().chips > before - 1000; }, 120);
    // The player folds at the first chance and leaves, so at most the big blind of 10 is lost. The
    // stack comes back only once the hand is over, hence the long wait before this.
    EXPECT_GE(app.Player().chips, before - 10);
    app.WaitFor(PageStyle::Chips(app.Player().chips));
}

TEST_F(EnterAndLeaveTest, EachKindOfCardEntersItsOwnGame) {
    struct Way {
        Path path;
        std::string card, button, id;
    };
    const Way ways[] = {
        {kHoldem, "Amador", "JOGAR", "amador"},
        {kSitGo, "Turbo", "INSCREVER", "turbo"},
        {kSpin, "Super Spin", "INSCREVER", "super_spin"},
        {kSpecials, "Segunda Chance", "INSCREVER", "recompra"},
        {{"TORNEIOS", "POKER SPIN", "ALTO"}, "Spin", "INSCREVER", "spin_alto"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.id);
        app.Player().chips = 10'000;
        StartAt(app, way.path);
        // Forgets the calls of the previous round, whose join would otherwise still be on record.
        controls.Calls.clear();
        app.TapNear(way.button, way.card);
        // The games name the id under different keys, so only the quoted value is looked for. The
        // quotes keep a longer id that merely ends in this one from matching.
        EXPECT_NE(SeatedBy(app, "quick_join").find('"' + way.id + '"'), std::string::npos);
        EXPECT_LT(app.Player().chips, 10'000);
        app.Tap("Sair");
        WaitForMenu();
        // The menu is back before the server has let go of the seat. Without this wait the next
        // card would be tapped while the player is still in the old match.
        app.WaitUntil([&] { return !app.Server.Matches.PlayedBy(app.Player().id); }, 120);
    }
}

TEST_F(EnterAndLeaveTest, WithEveryPresetLockedThePlayButtonEntersTheRecommendedStake) {
    TierListDto lists = Lists();
    lists.campos = {{.id = "fechado", .name = "Fechado", .unlocked = false}};
    controls.Replace("list_tables", lists);
    app.Player().chips = 6000;
    StartAt(app, {});
    EXPECT_TRUE(app.SeesExactly("Mesa Amador  ·  blinds 25/50"));
    EXPECT_TRUE(app.SeesExactly("Ver os campos"));
    app.Tap("JOGAR AGORA");
    // With no open preset the request names a stake as its tier instead of a preset, and 6000
    // chips lead to the Amador table.
    EXPECT_EQ(SeatedBy(app, "quick_join"), R"({"tier":"amador"})");
}

TEST_F(EnterAndLeaveTest, ThePlayButtonFollowsTheWallet) {
    // One chip short of the buy-in of 1000. The second half adds just that chip and expects the
    // button to come alive without a restart.
    app.Player().chips = 999;
    StartAt(app, {});
    app.App().CloseOverlays();
    EXPECT_TRUE(app.SeesExactly("Fichas insuficientes"));
    app.Tap("JOGAR");
    EXPECT_TRUE(controls.CallsTo("quick_join").empty());

    app.Player().chips = 1000;
    app.WaitFor("Mesa Iniciante  ·  blinds 5/10");
    EXPECT_TRUE(app.Find("JOGAR").IsEnabled());
}

TEST_F(EnterAndLeaveTest, EachRefusalHasItsToastAndLeavesTheMenuUsable) {
    // The toast is picked by words within the server's message, whatever their case. The first
    // message also holds the word for a full room, which shows that missing chips win over it, and
    // the last has no known word and gets the general text.
    const std::pair<std::string, std::string> refusals[] = {
        {"fichas INSUFICIENTES e salão cheio", "Fichas insuficientes para este campo"},
        {"o torneio já COMEÇOU", "O torneio já começou. Tente de novo."},
        {"torneio cheio", "Esta sala está cheia. Tente de novo."},
        {"você já jogou hoje", "Você já jogou o desafio de hoje."},
        {"outra conta nova jogou", "Outra conta nova da sua rede já fez o desafio de hoje."},
        {"vença o anterior", "Derrote o chefe anterior para liberar este."},
        {"pane", "Não foi possível entrar na mesa"},
    };
    StartAt(app, {});
    for (const auto& [words, toast] : refusals) {
        // Fails a single call, so that each round has its own refusal and the join at the end goes
        // through.
        controls.Fail("quick_join", 400, words, 1);
        ExpectWarning("Não foi possível entrar na mesa: " + words);
        app.Tap("JOGAR");
        WaitForMenu();
        EXPECT_TRUE(app.SeesExactly(toast)) << words;
    }
    app.Tap("JOGAR");
    WaitForSeat();
}

TEST_F(EnterAndLeaveTest, AWalletThatShrankSinceTheCardWasFilledIsRefusedInTheCardsOwnWords) {
    const std::tuple<Path, std::string, std::string, std::string> cards[] = {
        {kHoldem, "Amador", "JOGAR", "Fichas insuficientes para esta mesa"},
        {kSpin, "Super Spin", "INSCREVER", "Fichas insuficientes para a inscrição"},
    };
    AllowWarning("fichas insuficientes");
    for (const auto& [path, card, button, toast] : cards) {
        app.Player().chips = 10'000;
        StartAt(app, path);
        // The card was filled with 10,000 chips in the wallet and still offers its button, so it
        // is the server that turns the player down. The toast then speaks of a table or of an
        // entry, depending on the card.
        app.Player().chips = 1500;
        app.TapNear(button, card);
        app.WaitFor(toast);
        WaitForMenu();
        // The refusal also brings the shown balance up to date, and nothing has been charged.
        EXPECT_TRUE(app.SeesExactly("1.500"));
    }
}

TEST_F(EnterAndLeaveTest, ATicketSpentElsewhereIsRefusedAndOneStillHeldNeedNotPay) {
    auto& items = app.Server.Get<DevServer::Items>();
    items.Grant(app.Player(), "ticket", "bronze");
    StartAt(app, kSitGo);
    const int before = app.Player().chips;

    // Spent behind the app's back, so the card goes on offering a ticket that no longer exists
    // until the refusal makes it refresh.
    items.SpendTicket(app.Player(), "bronze");
    ExpectWarning("Não foi possível entrar no torneio: ingressos insuficientes");
    app.Tap("INGRESSO ×1");
    app.WaitFor("Você não tem ingresso para este torneio");
    app.WaitUntil([&] { return !app.Sees("INGRESSO ×1"); });
    EXPECT_EQ(app.Player().chips, before);

    items.Grant(app.Player(), "ticket", "bronze");
    app.WaitFor("INGRESSO ×1");
    // With a ticket in hand the card has a button for each way to pay. This one must take the
    // chips and leave the ticket alone.
    app.Tap("500 fichas");
    WaitForSeat();
    EXPECT_EQ(app.Player().chips, before - 500);
    EXPECT_EQ(items.Tickets(app.Player(), "bronze"), 1);
}

TEST_F(EnterAndLeaveTest, ARefreshUnderTheFingerDoesNotDropThePress) {
    const std::tuple<Path, std::string, double> buttons[] = {{kSitGo, "500 fichas", 6}, {kCampaign, "DESAFIAR", 26}};
    app.Server.Get<DevServer::Items>().Grant(app.Player(), "ticket", "bronze");
    for (const auto& [path, button, holdSeconds] : buttons) {
        SCOPED_TRACE(button);
        StartAt(app, path);
        const Vec2 point = app.Find(button).ScreenRect().Center();
        // A drag from a point to itself is a press held for the given seconds, here 6 or 26, so
        // that the page can refresh before the finger lifts. The press must still count as a tap
        // on the same button.
        app.Drag(point, point, 0.1, holdSeconds);
        WaitForSeat();
        app.App().ExitToMenuFromReminder();
        WaitForMenu();
    }
}

TEST_F(EnterAndLeaveTest, LeavingWhileTheJoinIsOnItsWayCostsNothingAndBlamesNobody) {
    StartAt(app, {});
    const int before = app.Player().chips;
    controls.Hold("quick_join");
    app.Tap("JOGAR");
    app.App().ExitToMenuFromReminder();
    // The held answer arrives only now, after the player has gone back to the menu. It must
    // neither seat nor charge them, nor raise a toast about a failure.
    controls.Restore("quick_join");
    app.Wait(1);
    EXPECT_TRUE(app.App().MenuVisible());
    EXPECT_FALSE(app.Sees("Não foi possível entrar na mesa"));
    EXPECT_EQ(app.Player().chips, before);
    app.Tap("JOGAR");
    WaitForSeat();
}

TEST_F(EnterAndLeaveTest, NothingElseHappensWhileAJoinIsOnItsWay) {
    StartAt(app, kHoldem);
    controls.Hold("quick_join");
    app.Tap("JOGAR");
    EXPECT_TRUE(app.SeesExactly("Entrando na mesa..."));
    // Cleared after the first join was sent, so any join found later is a second one.
    controls.Calls.clear();

    app.Back();
    // Called directly, because a tap might be stopped by the loading screen before it reaches the
    // check that is tested here.
    app.App().OnCardEnter(0);
    app.Wait(6);
    EXPECT_EQ(app.App().Lobby().Cat, LobbyCat::Devaze);
    EXPECT_TRUE(controls.CallsTo("quick_join").empty());
    // The regular requests of the lobby have to rest during a join as well, and six seconds give
    // them time to show.
    EXPECT_TRUE(controls.CallsTo("get_rewards").empty());

    controls.Restore("quick_join");
    WaitForSeat();
}

TEST_F(EnterAndLeaveTest, LeavingATournamentSaysWhatBecameOfTheEntry) {
    // A player who already has a place is told nothing, one still in the waiting room hears that
    // the entry was returned, and one who leaves in mid-play without a place hears only that they
    // left.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"running", 3, ""}, {"lobby", 0, "Inscrição devolvida"}, {"running", 0, "Você saiu do torneio"}};
    StartAt(app, {});
    for (const auto& [phase, place, toast] : cases) {
        TableViewDto view = SampleTables::AsTournament(SampleTables::Preflop(3));
        view.tournament->phase = phase;
        view.tournament->myPlace = place;
        controls.Script("quick_join").Show(view);
        app.Tap("JOGAR");
        WaitForSeat();
        app.Wait(1);

        app.App().ExitToMenuFromReminder();
        WaitForMenu();
        const Label& line = static_cast<Label&>(*app.App().CanvasRoot().Child("Toast"));
        // A hidden toast may still hold the text of an earlier round, so it counts as empty.
        EXPECT_EQ(line.IsShown() ? line.Text() : "", toast) << phase;
    }
}

TEST_F(EnterAndLeaveTest, AMatchThatVanishesSendsThePlayerHomeWithTheReason) {
    StartAt(app, {});
    DevServer::ScriptedMatch& match = controls.Script("quick_join");
    match.Show(SampleTables::Preflop(3));
    app.Tap("JOGAR");
    WaitForSeat();

    controls.EndMatch(match.Id);
    // Ending the match alone might go unnoticed by the app. With the socket gone it has to connect
    // again and finds that the match no longer exists.
    controls.DropSocket(app.Player().id);
    // The text starts with a space because the reason stands before it in the same message.
    app.WaitFor(" Você voltou ao lobby.", 30);
    EXPECT_TRUE(app.Sees("VER MESAS"));
}

TEST_F(EnterAndLeaveTest, BlackjackCardsEnterTheirGameAndTheRemindersExitLeavesIt) {
    for (const Path& path : {kBlackjackTables, kBlackjackTournaments, kBlackjackKnockouts}) {
        SCOPED_TRACE(path.back());
        StartAt(app, path);
        const LobbyState& lobby = app.App().Lobby();
        const bool cash = path == kBlackjackTables;
        // Names and ids are read from the lobby's own lists, so the test does not depend on which
        // table or tournament comes first.
        const auto [id, name] = cash ? std::pair(lobby.BlackjackTiers.at(0).id, lobby.BlackjackTiers.at(0).name)
                                     : std::pair(lobby.BjView.at(0).id, lobby.BjView.at(0).name);
        controls.Calls.clear();
        app.TapNear(cash ? "JOGAR" : "INSCREVER", name);
        app.WaitUntil([&] { return app.Server.Matches.PlayedBy(app.Player().id) != nullptr; });
        EXPECT_TRUE(std::ranges::any_of(
            controls.Calls, [&](const auto& call) { return Text::Contains(call.Payload, '"' + id + '"'); }));

        app.Wait(0.5);
        app.App().ExitToMenuFromReminder();
        app.WaitFor(name);
        // The calls were cleared in this round, so this asks for exactly one leave: a missing one
        // would keep the seat.
        app.WaitUntil([&] { return controls.CallsTo("leave").size() == 1; });
    }
}

TEST_F(EnterAndLeaveTest, TheRemindersExitLeavesNoCardGameOverTheMenu) {
    StartAt(app, {});
    const Node& canvas = app.App().CanvasRoot();
    for (const char* game : {"Truco", "Coringa"}) {
        // Puts the screens in the state of a running card game by hand, as no such game is started
        // here.
        canvas.Child("Menu")->Hide();
        canvas.Child(game)->Show();
        app.App().ExitToMenuFromReminder();
        EXPECT_FALSE(canvas.Child(game)->IsActive()) << game;
        app.WaitFor("VER MESAS");
    }
}

TEST_F(EnterAndLeaveTest, ASessionThatEndsDuringTheJoinLeavesOnlyTheEntryPage) {
    StartAt(app, {});
    // The session ends on the server while the app still shows the menu, so the join is the first
    // to find out. Only the entry page may speak of it: no join toast, and no loading screen left
    // behind.
    controls.RevokeSession(app.Player().id);
    AllowWarning("The session is not valid");
    app.Tap("JOGAR");
    app.WaitFor("A sessão da sua conta terminou");
    EXPECT_FALSE(app.Sees("Não foi possível entrar na mesa"));
    EXPECT_FALSE(app.App().CanvasRoot().Child("Loading")->IsActive());
    EXPECT_FALSE(app.App().IsBusy());
}

}  // namespace
}  // namespace Devaze::Testing
