/*
 * Checks how the Coringa table turns a view from the server into places, texts and flights. Two
 * tests ask the seat and banner functions directly, and the others run the whole app against a
 * scripted match. There the test writes the view, starts the match with it and may change it and
 * show it again, then reads the card nodes. Flights depend on the view before, so the order in
 * which views are shown matters.
 */
#include <climits>

#include <gtest/gtest.h>

#include "cardgames/coringa/CoringaScreen.h"
#include "cardgames/coringa/CoringaTexts.h"
#include "support/app/CoringaRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace CoringaRoutes;

/// Where a card's centre is on the stage.
Vec2 PlaceOf(const Node* card) {
    // Nodes count y upwards, so everything below the top edge is negative. A node at (1022, -519)
    // is therefore at (1022, 519) here.
    return card->Position() * Vec2{1, -1};
}

TEST(CoringaTableTest, RivalsSitInTurnOrderAroundThePlayer) {
    // Players, own seat, then the slot of each seat. With three players and own seat 1, seat 1
    // takes slot 0, seat 2 follows in slot 1 and seat 0 gets slot 3. Without a seat (-1) the table
    // is laid out as from seat 0.
    const std::tuple<int, int, std::vector<int>> cases[]{
        {2, 1, {2, 0}}, {3, 1, {3, 0, 1}}, {3, -1, {0, 1, 3}}, {4, 3, {1, 2, 3, 0}}};
    for (const auto& [players, mySeat, slots] : cases) {
        for (int seat = 0; seat < players; ++seat) {
            EXPECT_EQ(CoringaScreen::SlotOf({.players = players, .mySeat = mySeat}, seat), slots[seat]);
        }
    }
}

TEST(CoringaTableTest, MovesAreAnnouncedButForPlainNumbers) {
    // The automatic move gets a text even for a plain number, and an unknown kind of move gets
    // none.
    const std::pair<CoringaLogDto, const char*> cases[]{
        {{1, 1, "play", {"n", 0, 3}}, ""},
        {{1, 1, "play", {"rev", 0}}, "Bruno inverteu o sentido"},
        {{1, 0, "play", {"w4"}}, "Você jogou CORINGA +4"},
        {{1, 1, "forced", {"w4"}, 4}, "Bruno comprou 4 cartas"},
        {{1, 1, "dance", {"skip", 0}}, ""},
        {{1, 1, "play", {"n", 0, 3}, 0, true}, "Bruno demorou: jogada automática"},
    };
    CoringaViewDto view = SampleView(2, "r1");
    for (const auto& [move, text] : cases) {
        view.game.log = move;
        EXPECT_EQ(CoringaTexts::BannerOf(view).text, text);
    }
}

TEST(CoringaTableTest, CardsFlyFromWhereTheyWereAndOnlyOnce) {
    AppDriver app;
    CoringaViewDto view = SampleView(2, "r1 g2 g2");
    DevServer::ScriptedMatch& match = StartScripted(app, view);
    const auto show = [&] {
        // A new view replaces the card nodes, so the reference turns empty once it is drawn.
        // Returning at that moment lets the test catch cards near the start of their flight.
        const Ref<Node> old = *Cards(app)[0];
        match.Show(view);
        app.WaitUntil([&] { return !old; });
    };
    const auto startsAt = [](const Node* card, Vec2 origin) { return glm::distance(PlaceOf(card), origin) < 60; };
    ASSERT_EQ(Count(Cards(app)), 2 + 1 + 5 + 3);

    TapCard(app, 0);
    view.game.myHand = DevServer::ParseCoringaCards("g2 g2");
    view.game.top = {"n", 0, 1};
    view.game.turn = 1;
    // The leading 1 numbers the move. The next view keeps it, which is why the played card then
    // lies still.
    view.game.log = {1, 0, "play", view.game.top};
    view.game.counts = {2, 2};
    show();
    EXPECT_EQ(PlaceOf(Cards(app)[2]), Vec2(1022, 519)) << "the former top card lies underneath";
    EXPECT_TRUE(startsAt(Cards(app)[3], {763, 905}));
    EXPECT_GT(PlaceOf(Hand(app)[1]).x, 980) << "the second of two equal cards slides from its own place";
    app.Wait(1);

    view.game.myHand.push_back({"wild"});
    // The rival is down to one card, which calls for the last-card shout.
    view.game.counts = {3, 1};
    show();
    EXPECT_EQ(PlaceOf(Cards(app)[3]), Vec2(1030, 513)) << "the same move does not fly again";
    EXPECT_TRUE(startsAt(Hand(app)[2], {905, 513}));
    EXPECT_TRUE(app.SeesExactly("ÚLTIMA!"));

    const Ref<Node> card = *Hand(app)[2];
    app.Wait(2.5);
    ASSERT_TRUE(card) << "repeated views draw nothing anew";
    EXPECT_EQ(PlaceOf(card.Get()), Vec2(997, 945));
    EXPECT_EQ(app.Sounds.Count("pop"), 1);
}

TEST(CoringaTableTest, APlayableListAsLongAsAViewLiftsTheCardsItNames) {
    AppDriver app;
    CoringaViewDto view = SampleView(2, "r1 r2 r3 r4 r5 r6");
    view.playable.clear();
    // Only 1 and 4 name one of the six cards, each 40,000 times over. The rest lie below, just
    // past and far past the hand.
    for (int entry = 0; entry < 200'000; ++entry) view.playable.push_back(std::array{1, 4, -3, 6, INT_MAX}[entry % 5]);
    StartScripted(app, view);
    app.Wait(2);

    const std::vector<Node*> hand = Hand(app);
    ASSERT_EQ(Count(hand), 6);
    for (int card = 0; card < 6; ++card) {
        // Here y grows downwards, so a lifted card has the smaller value.
        const bool lifted = PlaceOf(hand[card]).y < 925;
        EXPECT_EQ(lifted, card == 1 || card == 4) << card;
    }
}

TEST(CoringaTableTest, TheFinishTextOfFourPlayersStaysInItsBox) {
    AppDriver app;
    CoringaViewDto view = SampleView(4, "r1");
    view.stake = 50'000;
    view.game.phase = "game_end";
    view.game.winner = 1;
    view.game.points = {1, 0, 120, 35};
    StartScripted(app, view);

    const Label& body = app.FindNamed<Label>("Body");
    // Makes sure that the whole text is there before its height is measured.
    ASSERT_TRUE(body.Text().ends_with("50.000 fichas."));
    EXPECT_LE(body.TextRect().height, body.Height());
}

TEST(CoringaTableTest, AnAbsurdViewIsDrawnWithinBounds) {
    AppDriver app;
    CoringaViewDto view = SampleView(4, "r1 g2");
    DevServer::ScriptedMatch& match = StartScripted(app, view);

    view.players = INT_MAX;
    view.seats.push_back({.seat = 7});
    view.seats.push_back({.seat = INT_MIN});
    view.playable = {-1, INT_MAX};
    view.game.myHand.resize(3000, {"n", 99, INT_MIN});
    view.game.top = {"???", INT_MIN};
    view.game.color = 99;
    view.game.counts = {INT_MIN, INT_MAX, -5, 1, 9, 9};
    view.game.log = {INT_MAX, INT_MIN, "play"};
    for (const int mySeat : {0, INT_MAX, INT_MIN}) {
        // The turn follows the own seat, so even an impossible seat is drawn as having the turn.
        view.mySeat = view.game.turn = mySeat;
        match.Show(view);
        app.Wait(0.2);
        EXPECT_TRUE(app.Sees("COR: AZUL"));
        // Far fewer nodes than the 3000 cards in the hand, so the drawing has to stop at a limit.
        EXPECT_LT(Count(Cards(app)), 140);
    }

    view.matchPhase = "finished";
    // No seat has this number, so the text must do without a name.
    view.game.winner = 50;
    view.game.points.resize(3000, INT_MIN);
    match.Show(view);
    app.WaitFor("Alguém baixou todas as cartas.");
    EXPECT_LT(app.FindLabel("Alguém").Text().size(), 300u);
}

}  // namespace
}  // namespace Devaze::Testing
