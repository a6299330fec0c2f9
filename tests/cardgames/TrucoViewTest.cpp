/*
 * Shows the Truco table views that no real match has to produce, and checks what is drawn, heard
 * and sent. A test changes the fixture's view, opens the table with it and pushes later changes.
 * The table compares each view with the one before, so what is already in the first view counts as
 * old. The last test needs no app and asks the text functions directly.
 */
#include <climits>

#include <gmock/gmock.h>

#include "cardgames/truco/TrucoTexts.h"
#include "net/records/Op.h"
#include "support/app/TrucoRoutes.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Testing {
namespace {

using namespace TrucoRoutes;

/// Against views that the test writes.
class TrucoViewTest : public testing::Test {
protected:
    // Comes before any push, as the match is null until then. Changes made to the view earlier are
    // part of the first drawing.
    void Open() { match = &JoinScripted(app, view); }
    void Push(double wait = 0.2) {
        match->Show(view);
        app.Wait(wait);
    }
    /// The children of the card layer that have this name and rest on that point of the stage.
    int CountAt(std::string_view name, Vec2 point) const {
        return static_cast<int>(std::ranges::count_if(app.FindNamed("Dyn").Children(), [&](const auto& node) {
            // Compared exactly, so a card in flight counts only once it has landed.
            return node->Name() == name && node->Position() == Vec2{point.x, -point.y};
        }));
    }
    // A flight is counted by its sound, which is one of these three.
    int Flights() const { return app.Sounds.Count("card1") + app.Sounds.Count("card2") + app.Sounds.Count("card3"); }

    static constexpr Vec2 kOwnPlay{960, 618};
    static constexpr Vec2 kRivalPlay{960, 438};

    AppDriver app;
    TrucoViewDto view = SampleView();
    DevServer::ScriptedMatch* match = nullptr;
};

TEST_F(TrucoViewTest, EachCardFliesOnceAndACompletedTrickStaysAWhile) {
    Open();
    EXPECT_EQ(Flights(), 7);
    EXPECT_EQ(CountAt("Glow", {800, 925}), 1) << "the manilha";
    EXPECT_EQ(CountAt("Glow", {960, 925}), 0);

    view.game.tricks[0].cards[0] = {9, 0};
    Push(1);
    // The rival's card and the end of the trick come in one view. The table has to hold on to the
    // trick, or that card would never be seen to land.
    view.game.tricks[0] = {{{9, 0}, {8, 1}}, 0, 0, 0};
    view.game.tricks.push_back({});
    Push(0.2);
    EXPECT_EQ(CountAt("Card", kOwnPlay), 1);
    EXPECT_EQ(CountAt("Card", kRivalPlay), 0) << "still on its way";
    match->Show("");
    // Both cards lie there 1.5 seconds after the view and are gone at 2.1, so the trick is cleared
    // in between.
    app.Wait(1.3);
    EXPECT_EQ(CountAt("Card", kRivalPlay), 1);
    EXPECT_EQ(CountAt("Glow", kOwnPlay), 1) << "the winner";
    app.Wait(0.6);
    EXPECT_EQ(CountAt("Card", kOwnPlay) + CountAt("Card", kRivalPlay), 0);
    EXPECT_EQ(Flights(), 8);
}

TEST_F(TrucoViewTest, OnlyANewShoutIsShownAndHeard) {
    // Already there when the table opens, so this shout is taken as heard.
    view.event = {4, 1, "NOVE!"};
    Open();
    EXPECT_EQ(app.Sounds.Count("allin"), 0);

    // The higher number makes it a new shout.
    view.event = {5, 1, "DOZE!"};
    Push();
    EXPECT_TRUE(app.SeesExactly("DOZE!"));
    app.Wait(3);
    EXPECT_FALSE(app.Sees("DOZE!"));
    EXPECT_EQ(app.Sounds.Count("allin"), 1);
}

TEST_F(TrucoViewTest, ADoubleTapPlaysOnceAndCardsRestOutOfTurn) {
    Open();
    app.Tap(app.FindNamed<Button>("Hand2"));
    // The first tap has no answer yet, and until then a second card must not be sent.
    app.Tap(app.FindNamed<Button>("Hand1"));
    view.legal = {};
    view.game.turn = 1;
    Push(1);
    // Taps the point on the screen, which works whether or not the card is still a button.
    app.Tap(app.FindNamed("Hand0").ScreenRect().Center());
    app.Wait(0.2);

    // Stops the test here if nothing was sent, as the next line reads the first message.
    ASSERT_EQ(app.Server.Controls.Messages.size(), 1);
    EXPECT_EQ(app.Server.Controls.Messages[0].Data, R"({"type":"play","i":2})");
    EXPECT_TRUE(app.SeesExactly("Vez de Bruno..."));
}

TEST_F(TrucoViewTest, TheWaitingRoomPairsTheSeatsHidesBotsAndMasksWhoeverGetsBlocked) {
    view = SampleView(4);
    view.matchPhase = "lobby";
    view.mySeat = 1;
    // One second is the case for the singular word.
    view.secondsLeft = 1;
    view.seats[2].isBot = true;
    Open();
    const auto name = [&](const char* box) { return app.FindNamed(box).Child("Name")->Find<Label>()->Text(); };
    // From seat 1 the boxes show the player, the partner in seat 3, then the rivals in seats 2 and
    // 0. The bot's place reads as free.
    EXPECT_THAT((std::array{name("WSeat0"), name("WSeat1"), name("WSeat2"), name("WSeat3")}),
                testing::ElementsAre("Você", "Davi", "Vago", "Ana"));
    EXPECT_TRUE(app.SeesExactly("SEGUNDO"));

    Blocklist::Set({"user-3"});
    Push();
    EXPECT_EQ(name("WSeat1"), Blocklist::BlockedName);
    // The picture changes along with the name, since it would still tell who the player is.
    EXPECT_EQ(app.FindNamed("WSeat1").Child("Avatar")->Find<Image>()->GetSprite(),
              Avatars::SpriteOf(Blocklist::AvatarSeed(4, "user-3"), 128));
}

TEST_F(TrucoViewTest, ARivalsSignalIsAnnouncedUnlessTheyAreBlockedOrHaveNoSeat) {
    view = SampleView(4);
    Open();
    Blocklist::Set({"user-1"});
    const auto signal = [&](int seat) {
        const ReactionDto wink{"", seat, "user-" + std::to_string(seat), "pisca"};
        match->Broadcast(Op::ReactionBcast, Json::Write(wink));
        app.Wait(0.2);
        // Adds up two answers: 0 means that nothing appeared, 2 that both the bubble and the
        // notice did.
        return app.Sees("Piscou!") + app.Sees("Você pegou um sinal da dupla rival!");
    };
    EXPECT_EQ(signal(1), 0);
    // A table of four has no seat 5.
    EXPECT_EQ(signal(5), 0);
    EXPECT_EQ(signal(3), 2);
}

TEST_F(TrucoViewTest, SurvivesImpossibleViews) {
    Open();
    // Besides the extremes, 3 and 9 look harmless alone but do not fit the rest of the view.
    for (const int wild : {INT_MAX, INT_MIN, 3, 9}) {
        const TrucoCardDto card{wild, wild};
        view.players = view.mySeat = view.secondsLeft = view.stake = view.seats[1].seat = wild;
        view.event = {wild, wild, "TRUCO!"};
        view.game.vira = card;
        view.game.handNo = view.game.turn = view.game.value = wild;
        // One score where two teams are expected.
        view.game.scores.resize(1);
        view.game.myHand = view.game.partnerHand = std::vector(500, card);
        view.game.handCounts = std::vector(9, wild);
        view.game.tricks = std::vector(200, TrucoTrickDto{std::vector(9, card), wild, wild, wild});
        for (const char* phase : {"lobby", "playing"}) {
            view.matchPhase = phase;
            Push();
        }
        // Hundreds of cards and tricks must not become as many nodes, yet the table may not end up
        // empty either.
        EXPECT_THAT(app.FindNamed("Dyn").Children().size(), testing::AllOf(testing::Ge(3), testing::Lt(30)));
    }
}

TEST(TrucoViewTestTexts, FollowTheVariantAndThePlayersTeam) {
    TrucoViewDto view = SampleView(4);
    TrucoGameDto& game = view.game;
    // Seats 1 and 3 are partners, so seat 3 is the partner below and team 1 is the own one.
    view.mySeat = 1;
    view.legal = {};
    game.variant = "mineiro_limpo";
    game.turn = 3;
    EXPECT_EQ(TrucoTexts::Info(view), "Vez de seu parceiro...");
    view.seats[3].isBot = true;
    view.seats[0].connected = false;
    EXPECT_EQ(TrucoTexts::Status(view, view.seats[3]).text, "Pensando...");
    EXPECT_EQ(TrucoTexts::Status(view, view.seats[0]).text, "desconectado");

    game.phase = "raise";
    // The leading 1 is the team that asks, here the player's own, and 10 is the value asked for.
    game.pending = {1, 10, 6};
    EXPECT_EQ(TrucoTexts::Info(view), "Nós pedimos DEZ!\nEsperando a resposta dos rivais...");
    EXPECT_EQ(TrucoTexts::Status(view, view.seats[3]).text, "Parceiro · bot");

    game.phase = "onze";
    view.legal.onze = game.noRaise = true;
    EXPECT_EQ(TrucoTexts::Info(view), "Mão de dez!\nJogando vale 4; correndo, eles ganham 2.");
    EXPECT_EQ(TrucoTexts::Note(game), "MÃO DE DEZ");
    // The same ban on raises reads differently once the hand is played.
    game.phase = "play";
    EXPECT_EQ(TrucoTexts::Note(game), "MÃO DE FERRO · sem aumentos");

    game.phase = "hand_end";
    // No team won, hence -1.
    game.lastResult = {-1, 0, "tie"};
    EXPECT_EQ(TrucoTexts::Banner(view).text, "Mão anulada: tudo empatado");

    view.stake = 5000;
    // Stored by team number but shown with the own team first, so team 1 reads 4 x 12.
    game.scores = {12, 4};
    EXPECT_EQ(TrucoTexts::Finish(view), "Nós 4  x  12 Eles\nEntrada de 5.000 fichas perdida.");
    // Once a winner is set, the sentence speaks of the player's loss.
    game.winner = 0;
    EXPECT_EQ(TrucoTexts::Finish(view), "Nós 4  x  12 Eles\nVocê perdeu a entrada de 5.000 fichas.");
}

}  // namespace
}  // namespace Devaze::Testing
