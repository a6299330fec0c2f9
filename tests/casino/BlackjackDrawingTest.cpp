/*
 * Feeds the blackjack table with written views and looks at single nodes, faces, sounds and texts
 * while they move. Two helpers build the usual starting views, one for betting and one for the
 * player's turn, and the tests change copies of them. The scripted match shows a view, and
 * reactions and chat are pushed as raw messages. Many checks depend on the moment, so the waits
 * between the steps are part of what is tested. The last tests call the value functions without an
 * app.
 */
#include <climits>

#include <gmock/gmock.h>

#include "casino/blackjack/BlackjackTexts.h"
#include "net/records/Op.h"
#include "support/app/BlackjackRoutes.h"
#include "support/ui/PlainDealerArt.h"
#include "table/Reactions.h"
#include "ui/catalog/Blocklist.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Testing {
namespace {

using namespace BlackjackRoutes;
using testing::ElementsAre;

BjTableDto Betting() {
    return {
        .phase = "betting", .seats = {SampleSeat(1, "betting"), SampleSeat(2, "betting")}, .mySeat = 2, .chips = 900};
}

BjTableDto Playing() {
    // The second dealer card is still hidden, so the total of 10 counts the ten alone.
    BjTableDto view{.phase = "player", .dealer = {"Tc", "??"}, .dealerTotal = 10, .mySeat = 2, .legal{.hit = true}};
    view.seats = {SampleSeat(2, "playing", {"5s", "6h"})};
    // The index of the hand whose turn it is. A negative one means that the player waits.
    view.seats[0].active = 0;
    return view;
}

class BlackjackDrawingTest : public testing::Test {
protected:
    void Push(int64_t op, const std::string& json) {
        app.Server.Controls.Push(app.Player().id, op, json);
        // Gives the message time to arrive and be drawn before the caller looks.
        app.Wait(0.1);
    }
    /// Of a lone hand: its first card, the dealer's first, and so on. The highlight lies behind them.
    Node& Card(int index) { return *app.FindNamed("Hands").Children()[1 + index]; }
    static Sprite FaceOf(Node& card) { return card.Find<Image>()->GetSprite(); }
    int64_t DealSounds() const {
        return std::ranges::count_if(app.Sounds.Played,
                                     [](const auto& sound) { return sound.name.starts_with("card"); });
    }

    AppDriver app;
};

TEST_F(BlackjackDrawingTest, DealsRoundByRoundAndKeepsTheCardsThroughACountdown) {
    auto& match = OpenScripted(app, Betting());
    BjTableDto view = Playing();
    match.Show(view);
    app.WaitFor("SUA VEZ");
    app.Wait(0.35);
    // The deal is caught halfway: the first card has landed, the second is still growing and the
    // third has not started. The buttons stay locked meanwhile.
    EXPECT_EQ(Card(0).Scale().x, 1);
    EXPECT_THAT(Card(1).Scale().x, testing::AllOf(testing::Gt(0.55f), testing::Lt(1)));
    EXPECT_EQ(Card(2).Scale().x, 0);
    EXPECT_FALSE(app.Find("Pedir").IsEnabled());

    // Turns empty if the countdown makes the table draw its cards again.
    const Ref<Node> first = Card(0);
    view.seats[0].secondsLeft = 7;
    match.Show(view);
    app.WaitFor("SUA VEZ · 7s");
    app.Wait(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(app.Find("Pedir").IsEnabled());
    EXPECT_EQ(Card(1).Position().y, -296);
    EXPECT_EQ(Card(2).Rotation(), 0);
    // Two cards for the player and two for the dealer, one sound each.
    EXPECT_EQ(DealSounds(), 4);
    EXPECT_EQ(FaceOf(Card(2)), CardUi::Face("6h"));
    EXPECT_EQ(FaceOf(Card(3)), CardUi::Back());

    view.seats[0].hands[0].cards.emplace_back("2d");
    // The hidden card is turned over in place, so only the player's new card adds a sound.
    view.dealer[1] = "9d";
    match.Show(view);
    app.Wait(1);
    EXPECT_EQ(DealSounds(), 5);
    EXPECT_EQ(FaceOf(Card(2)), CardUi::Face("6h"));
    EXPECT_EQ(FaceOf(Card(3)), CardUi::Face("9d"));
}

TEST_F(BlackjackDrawingTest, ThePuppetDealsFromItsHandAtAnyScreenSize) {
    // Has to be in place before the table opens, so that it finds a dealer to draw.
    app.Keep<PlainDealerArt>();
    app.SetScreen(1024, 768);
    auto& match = OpenScripted(app, Betting());
    match.Show(Playing());
    app.WaitFor("SUA VEZ");
    app.Wait(0.2);
    EXPECT_EQ(Card(0).Scale().x, 0) << "the arm needs a moment";
    app.WaitUntil([&] { return Card(0).Scale().x > 0; });
    // Caught just as it appears, the card is small and close to the hand that deals it.
    EXPECT_LT(Card(0).Scale().x, 0.55f);
    EXPECT_LT(distance(Card(0).Position(), Vec2{960, -240}), 120);
}

TEST_F(BlackjackDrawingTest, ASummaryStillToComeIsDroppedByTheNextRound) {
    BjTableDto done = Playing();
    // Both the round and the seat are over, as the assignment sets the two.
    done.phase = done.seats[0].state = "done";
    done.seats[0].payout = 200;
    auto& match = OpenScripted(app, done);
    match.Show(Betting());
    app.WaitFor("APOSTAR", 0.5);
    // Longer than the summary is held back, so it would have shown by now.
    app.Wait(3);
    EXPECT_FALSE(app.Sees("VOCÊ GANHOU"));
    EXPECT_EQ(app.Sounds.Count("win"), 0);

    match.Show(done);
    // The payout of 200 includes the 100 that were staked.
    app.WaitFor("VOCÊ GANHOU +100");
    EXPECT_EQ(app.Sounds.Count("win"), 1);
}

TEST_F(BlackjackDrawingTest, MasksABlockedPlayerInEveryTournamentPanel) {
    BjTableDto view = Betting();
    view.tournament = {.id = "t", .phase = "running", .ranking = {{"user-1", "Jogador 1", 2500, 2}}};
    auto& match = OpenScripted(app, view);
    EXPECT_TRUE(app.SeesExactly("1º  Jogador 1  2.5K"));

    Blocklist::Set({"user-1"});
    // No new view is sent here: the block alone has to change the text.
    app.WaitFor("1º  Jogador bloqueado  2.5K");
    // This entry has a name but no id, and still has to be masked.
    view.tournament.lastOut = {{"Jogador 1", 2, "fichas"}};
    match.Show(view);
    app.WaitFor("Jogador bloqueado ficou sem fichas · 2º lugar");
    view.tournament.phase = "finished";
    match.Show(view);
    // The running list numbers its rows, so the only one was first. The final list shows the place
    // stored in the row, which is 2.
    app.WaitFor("Fim do torneio\nSem prêmio desta vez\n\n2º  Jogador bloqueado   2.5K");
    EXPECT_FALSE(app.Sees("Jogador 1"));
}

TEST_F(BlackjackDrawingTest, BubblesShowPlainTextAndOnlyAtOccupiedSeats) {
    OpenScripted(app, Betting());
    const Reactions::Def& emote = Reactions::All().front();
    Blocklist::Set({"user-2"});
    // Only seats 1 and 2 are taken. Seat 2 is occupied too, but its player is blocked.
    for (const int seat : {-1, 0, 2, 5, INT_MAX}) {
        Push(Op::ReactionBcast, Json::Write(ReactionDto{"", seat, "user-" + std::to_string(seat), emote.id}));
        EXPECT_FALSE(app.Sees(emote.label)) << seat;
    }

    const std::string reaction = Json::Write(ReactionDto{"", 1, "user-1", emote.id});
    Push(Op::ReactionBcast, reaction);
    app.Wait(2);
    Push(Op::ReactionBcast, reaction);
    app.Wait(2);
    // The first reaction is over four seconds old by now and the second about two, so the second
    // must have started the time anew.
    EXPECT_TRUE(app.Sees(emote.label)) << "a second reaction gets its full time";

    Push(Op::ChatBcast, Json::Write(ChatMsgDto{"1", "user-1", "Jogador 1", "<size=900>oi</size>"}));
    EXPECT_TRUE(app.SeesExactly("<size=900>oi</size>"));
    // The chat line takes the place of the reaction at the same seat.
    EXPECT_FALSE(app.Sees(emote.label));
    app.WaitUntilGone("<size=900>", 3.1);
}

TEST_F(BlackjackDrawingTest, SurvivesAnAbsurdState) {
    BjTableDto view = Playing();
    view.seats = {SampleSeat(2, "playing", {"", "zz", "10h"}), SampleSeat(9, "playing", {"As"}),
                  SampleSeat(-3, "done")};
    // The seat has 50 hands, numbered 0 to 49, so this points just past the last.
    view.seats[0].active = 50;
    view.seats[0].hands.resize(50, {.cards = {"As"}, .bet = INT_MAX, .payout = INT_MIN});
    view.dealer.resize(2000, "2c");
    view.minBet = view.maxBet = view.chips = view.lastBet = INT_MAX;
    view.tournament = {.id = "t", .phase = "running", .round = INT_MAX};
    auto& match = OpenScripted(app, view);
    EXPECT_LT(Count(app.FindNamed("Hands").Children()), 100);
    // The deal is long over after this, so the button is off because no hand has the turn and not
    // because cards are moving.
    app.Wait(10);
    EXPECT_FALSE(app.Find("Pedir").IsEnabled());

    view.phase = view.seats[0].state = "done";
    view.seats[0].payout = INT_MIN;
    match.Show(view);
    // The stake of 100 on top of 2,147,483,648 is more than an int can hold, so the sum needs a
    // wider type.
    app.WaitFor("VOCÊ PERDEU 2.147.483.748");
}

TEST_F(BlackjackDrawingTest, TheFeltsTextsReadFromLeftToRight) {
    OpenScripted(app, Betting());
    std::vector<Node*> letters;
    for (const auto& node : app.FindNamed("Hands").Parent()->Children()) {
        if (node->Name() == "Arc") letters.push_back(node.get());
    }
    const Node& first = *letters.at(0);
    // Spaces get no node, so the 19 characters without them give index 18 for the last one.
    const Node& last = *letters.at(Count(std::string_view("BLACKJACKPAGA3PARA2")) - 1);
    EXPECT_LT(first.Position().x, 800);
    // The stage is 1920 wide and the line is centred, so the two ends add up to its width.
    EXPECT_NEAR(first.Position().x + last.Position().x, 1920, 1);
    EXPECT_THAT(first.Rotation(), testing::AllOf(testing::Lt(-1), testing::Gt(-45)));
    EXPECT_NEAR(last.Rotation(), -first.Rotation(), 1);
}

TEST(BlackjackDrawingTestOfValues, StacksAtMostSixChips) {
    // Six chips make 370. The seventh, which would complete 380, is left out.
    EXPECT_THAT(Blackjack::StackOf(380, 10), ElementsAre(100, 100, 100, 50, 10, 10));
    // Less than the smallest chip still shows one.
    EXPECT_THAT(Blackjack::StackOf(5, 10), ElementsAre(10));
    EXPECT_THAT(Blackjack::StackOf(0, 10), ElementsAre());
}

TEST(BlackjackDrawingTestOfValues, TellsAWaitingPlayerWhy) {
    const auto line = [](auto change) {
        BjTableDto view = Playing();
        // Each case starts from a fresh view, so no change carries over to the next.
        change(view, view.seats[0]);
        return Blackjack::WaitingLine(view);
    };
    EXPECT_EQ(line([](auto&, auto&) {}), "");
    EXPECT_EQ(line([](auto&, auto& me) { me.active = -1; }), "Aguardando os outros jogadores...");
    EXPECT_EQ(line([](auto& view, auto&) { view.phase = "insurance"; }), "Aguardando os outros decidirem o seguro...");
    EXPECT_EQ(line([](auto&, auto& me) { me.state = "waiting"; }), "Você entra na próxima rodada");
    EXPECT_EQ(line([](auto& view, auto&) { view.mySeat = -1; }), "Entrando na mesa...");
    const auto knockOut = [](auto& view, auto& me) {
        view.tournament.id = "t";
        me.eliminated = true;
        me.place = 4;
    };
    EXPECT_EQ(line(knockOut), "Você foi eliminado em 4º lugar. Pode assistir ou sair.");
}

}  // namespace
}  // namespace Devaze::Testing
