/*
 * Checks what the table scene shows over time as states arrive: seating, dealing, folding, the
 * showdown, flying chips, chat and extreme input. Show delivers a state and then lets time run, so
 * short times catch an animation midway and longer ones see it finished. Much depends on how a
 * state differs from the one before, which is why tests send the same view twice, take changes
 * back or switch games between calls. The fixture's helpers look at scene objects by path and
 * compare their textures and scale.
 */
#include <gmock/gmock.h>

#include "net/PokerClient.h"
#include "platform/core/Text.h"
#include "support/app/TableRig.h"
#include "support/ui/PlainDealerArt.h"
#include "ui/Settings.h"
#include "ui/art/CardFaces.h"
#include "ui/catalog/Blocklist.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

using namespace Testing;
using namespace Testing::SampleTables;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class TableViewTest : public testing::Test, public TableRig {
protected:
    // A card can be shown and still have no height, so both are needed before it counts as
    // visible.
    bool IsVisible(const std::string& card) const { return Object(card).IsShown() && Object(card).Scale().y > 0; }
    bool ShowsBack(const std::string& card) const {
        return Object<MeshObject>(card + "/Body").GetTexture() == Collection::CardBackTexture("");
    }
    bool ShowsFace(const std::string& card, std::string_view code) const {
        return IsVisible(card) && Object<MeshObject>(card + "/Body").GetTexture() == ProcTex::CardFace(code);
    }
    bool Glows(const std::string& card) const { return Object(card + "/Glow").IsShown(); }

    int ChipsInTheAir() const {
        // Flying chips hang directly under the scene's root, and hidden ones are not in flight.
        return static_cast<int>(std::ranges::count_if(Scene().Root().Children(), [](const auto& object) {
            return object->Name() == "FlyingChip" && object->IsShown();
        }));
    }
};

TEST_F(TableViewTest, ThePlayerSitsNearestAndTheOthersFollowInOrder) {
    TableViewDto view = Preflop(6);
    // The player is now fourth in the list. Seat1 is therefore the fifth entry, and Seat5 wraps
    // round to the third.
    std::swap(view.players[0].userId, view.players[3].userId);
    Show(view);
    EXPECT_THAT(TextsOn("Seat0"), Contains("Você"));
    EXPECT_THAT(TextsOn("Seat1"), Contains("Lia"));
    EXPECT_THAT(TextsOn("Seat5"), Contains("Zé do Pife"));
    EXPECT_FALSE(Object("Seat6").IsShown());

    Show(Watched(Preflop(2)));
    // A watcher isn't in the list, so the first player takes the nearest seat.
    EXPECT_THAT(TextsOn("Seat0"), Contains("Caio"));
    EXPECT_FALSE(Object("Seat2").IsShown());
}

TEST_F(TableViewTest, CardsAreDealtFromTheLeftOfTheButtonRoundByRound) {
    TableViewDto view = Flop(4);
    view.dealerSeat = 1;
    // The sample's third player has folded, and a folded seat would be left out of the deal.
    view.players[2].folded = false;
    Show(view);

    for (const char* next : {"Seat2/Card0", "Seat3/Card0", "Seat0/Card0", "Seat1/Card0", "Seat2/Card1", "Seat3/Card1",
                             "Seat0/Card1", "Seat1/Card1", "Board0", "Board1", "Board2"}) {
        // Each card must be absent until its turn and then arrive within 0.35 seconds, which
        // proves the order as well as the pace.
        ASSERT_FALSE(IsVisible(next)) << next << " came early";
        WaitUntil([&] { return IsVisible(next); }, 0.35, next);
    }
    EXPECT_TRUE(ShowsBack("Board2")) << "a flat card turns over only when it lands";
    Wait(0.3);
    EXPECT_TRUE(ShowsFace("Board2", "Qs"));
    EXPECT_TRUE(ShowsFace("Seat0/Card1", "Th"));
    // A ten is written as "10" at two corners, although its code has a T.
    EXPECT_THAT(TextsOn("Seat0/Card1"), ElementsAre("10", "10"));
    EXPECT_TRUE(ShowsBack("Seat1/Card0"));
}

TEST_F(TableViewTest, ARepeatedStateLetsTheDealGoOnButPlayMovingOnLandsIt) {
    TableViewDto view = Preflop(9);
    Show(view, 0.2);
    // Only the clock has moved, which counts as the same state and must neither restart nor finish
    // the deal.
    --view.turnSecondsLeft;
    Show(view, 0.1);
    EXPECT_FALSE(IsVisible("Seat0/Card1"));

    // A bigger pot means that somebody has acted, so cards still on their way are put down at
    // once.
    view.pot += 20;
    Show(view);
    EXPECT_TRUE(ShowsFace("Seat0/Card1", "Th"));
    EXPECT_TRUE(IsVisible("Seat8/Card1"));
}

TEST_F(TableViewTest, AHandThatFollowsAShowdownDirectlyIsDealtAfresh) {
    Show(Showdown(2), 3);
    // No state between the hands clears the table, so the old cards must go before the new ones
    // are dealt.
    Show(Preflop(2));
    EXPECT_FALSE(IsVisible("Seat0/Card1"));
    EXPECT_FALSE(IsVisible("Seat1/Card1"));
    Wait(1.5);
    EXPECT_TRUE(ShowsFace("Seat0/Card1", "Th"));
    EXPECT_TRUE(IsVisible("Seat1/Card1") && ShowsBack("Seat1/Card1"));
}

TEST_F(TableViewTest, WithThePuppetCardsLeaveItsHand) {
    const PlainDealerArt art;
    Show(Preflop(6), 0.25);
    EXPECT_TRUE(Sees(FindNamed("Sapato")));
    EXPECT_FALSE(IsVisible("Seat0/Card0")) << "it picks the card up first";
    // Picking the card up takes a moment; after that it must appear almost at once, still close to
    // the dealer.
    WaitUntil([&] { return IsVisible("Seat0/Card0"); }, 0.1);
    EXPECT_LT(Object("Seat0/Card0").WorldPosition().x, -1) << "on the far side, flying away from it";
}

TEST_F(TableViewTest, FoldedCardsSlideAwayUnlessTheFoldIsOldNews) {
    TableViewDto view = Preflop(3);
    Show(view, 2);
    view.players[1].folded = true;
    // The slide is under way at 0.2 seconds and over by 0.45.
    Show(view, 0.2);
    EXPECT_TRUE(IsVisible("Seat1/Card0"));
    Show(view, 0.25);
    EXPECT_FALSE(IsVisible("Seat1/Card0"));

    // After a resync the next state only catches up with the past, so its fold is shown without
    // the slide.
    Client->Resynced.Raise();
    view.players[2].folded = true;
    Show(view);
    EXPECT_FALSE(IsVisible("Seat2/Card0"));
}

TEST_F(TableViewTest, AFoldThatTheNextStateTakesBackLeavesTheCards) {
    const TableViewDto view = Preflop(3);
    Show(view, 2);
    TableViewDto folded = view;
    folded.players[1].folded = true;
    // A tenth of a second leaves the slide unfinished, so the cards have to come back from the
    // middle of it.
    Show(folded, 0.1);
    Show(view, 1);
    EXPECT_TRUE(IsVisible("Seat1/Card0") && IsVisible("Seat1/Card1"));
}

TEST_F(TableViewTest, ACodeThatNamesNoCardShowsTheBackAndIsNotEvaluated) {
    Settings::ContextHints.Set(true);
    // These are a hidden card, an unknown one, an empty code and one that begins like a real card
    // but is too long.
    for (const char* code : {"??", "Zz", "", "Ahh"}) {
        TableViewDto view = Flop(2);
        view.players[0].hole[1] = code;
        Show(view, 2);
        EXPECT_TRUE(ShowsFace("Seat0/Card0", "Ah") && ShowsBack("Seat0/Card1")) << code;
        EXPECT_FALSE(Glows("Seat0/Card0") || Sees("Carta alta") || Sees("Você tem")) << code;
    }
    // With a valid code the same glow and hints appear, so their absence above was due to the
    // code.
    Show(Flop(2), 0.5);
    EXPECT_TRUE(Glows("Seat0/Card0") && Sees("Carta alta") && Sees("Você tem flush draw"));
}

TEST_F(TableViewTest, WithAPartialSetOfArtOnlyPaintedFacesGetIndices) {
    const TempAssets assets;
    // The player's first card is Ah, which has a picture here and needs no index drawn over it.
    // The Th has none and keeps its two.
    for (const std::string code : {"As", "Ah"}) assets.AddPicture("Cards/carta_" + code, Bitmap(8, 8));
    Show(Preflop(2), 1.5);
    EXPECT_THAT(TextsOn("Seat0/Card0"), IsEmpty());
    EXPECT_THAT(TextsOn("Seat0/Card1"), ElementsAre("10", "10"));
}

TEST_F(TableViewTest, TheShowdownLightsTheWinnersFiveCardsAndPaysOnce) {
    Show(Flop(2), 2);
    // The sample's full pot is 255, so 135 still lies in front of the players.
    EXPECT_THAT(TextsOn("Pot"), Contains("POTE 120")) << "the bet is not in the pot yet";

    TableViewDto view = Showdown(2);
    view.bigPot = true;
    Sounds.Played.clear();
    Show(view, 0.9);
    EXPECT_GT(ChipsInTheAir(), 0);
    EXPECT_THAT(TextsOn("Pot"), IsEmpty());
    EXPECT_THAT(TextsOn("Seat0"), Contains("+255"));
    EXPECT_TRUE(Sees("POTE GRANDE!"));
    // The winning flush uses both hole cards and three from the board, so the other two board
    // cards stay dark.
    for (const char* card : {"Seat0/Card0", "Seat0/Card1", "Board0", "Board1", "Board3"}) EXPECT_TRUE(Glows(card));
    for (const char* card : {"Seat1/Card0", "Board2", "Board4"}) EXPECT_FALSE(Glows(card));
    EXPECT_EQ(Sounds.Count("win"), 1);

    Wait(1);
    Sounds.Played.clear();
    // The same showdown arriving again must not pay or sound a second time.
    Show(view, 1);
    EXPECT_THAT(Sounds.Played, IsEmpty());
}

TEST_F(TableViewTest, AHandNameOfAnyLengthIsCutInItsBubble) {
    TableViewDto view = Showdown(2);
    for (PlayerViewDto& player : view.players) player.handName = "Flush, " + std::string(1 << 20, 'x');
    Show(view, 1);
    for (const char* bubble : {"Seat0/Result", "Seat1/Result"}) {
        const std::vector<std::string> texts = TextsOn(bubble);
        ASSERT_FALSE(texts.empty()) << bubble;
        EXPECT_TRUE(texts.front().starts_with("Flush,")) << bubble;
        // Markup takes no room on the screen, so it is removed before the letters are counted.
        for (const std::string& line : Text::Split(StripMarkup(texts.front()), '\n')) {
            EXPECT_LE(Text::Length(line), 60) << bubble;
        }
    }
}

TEST_F(TableViewTest, TheRivalsFacesShowBelowTheTopButtons) {
    Show(Showdown(2), 2);
    for (const char* index : {"Seat1/Card0/Corner", "Seat1/Card1/Corner"}) {
        // Screen y grows upwards, so the card corners must lie at least 10 pixels below the
        // button's lower edge.
        EXPECT_LT(Scene().MainCamera().ToScreen(Object(index).WorldPosition()).y, Find("Chat").ScreenRect().y - 10);
    }
}

TEST_F(TableViewTest, ChipsFlyOnlyForWhatChangedSinceAStateOfTheSameGame) {
    TableViewDto view = Preflop(2);
    Show(view, 0.3);
    EXPECT_EQ(ChipsInTheAir(), 0) << "the first state";

    view.players[1].bet += 400;
    Show(view, 0.3);
    EXPECT_EQ(ChipsInTheAir(), 4);
    Wait(1);

    view.players[0].bet += 400;
    // Another game has no earlier state to compare with, so the larger bet sends no chips.
    Show(AsOmaha(view), 0.3);
    EXPECT_EQ(ChipsInTheAir(), 0);

    view.phase.clear();
    // This makes the empty phase the state before, so that the bet below counts as a change from
    // it.
    Show(view, 1);
    view.players[0].bet += 1;
    Show(view, 0.3);
    EXPECT_EQ(ChipsInTheAir(), 2) << "the empty phase is a previous phase too";
}

TEST_F(TableViewTest, ReactionsAndChatShareASeatAndSkipBlockedPlayers) {
    Blocklist::Set({"p2"});
    Show(Preflop(3));
    // Of the three, p2 is blocked and the stranger has no seat, so a single bubble appears.
    for (const char* userId : {"p1", "p2", "stranger"}) Client->ReactionReceived.Raise({.userId = userId, .id = "wow"});
    EXPECT_EQ(std::ranges::count(TextsOn(), "Uau!"), 1);
    EXPECT_THAT(TextsOn("Seat2"), Contains("Jogador bloqueado"));

    Client->ChatReceived.Raise({.userId = "p1", .text = "Boa noite a todos os presentes"});
    // The chat bubble takes the reaction's place at the same seat.
    EXPECT_THAT(TextsOn("Seat1/ReactionBubble"), IsEmpty());
    EXPECT_THAT(TextsOn("Seat1/ChatBubble"), ElementsAre("Boa noite a todos os\npresentes"));
    Wait(3.1);
    EXPECT_THAT(TextsOn("Seat1/ChatBubble"), IsEmpty());
}

TEST_F(TableViewTest, AHostileStateStaysInRange) {
    Show(Flop(2));
    TableViewDto view = MyTurn(Flop(14));
    // Rotating fourteen players by two moves the player from first to thirteenth, past the seats
    // nearest to hand.
    std::ranges::rotate(view.players, view.players.begin() + 2);
    view.board.assign(500, "2c");
    view.dealerSeat = INT32_MIN;
    view.pot = INT32_MAX;
    // Values at the edge of 32 bits would overflow in sums or index past a list if they were used
    // unchecked.
    for (PlayerViewDto& player : view.players) player.seat = player.bet = player.stack = INT32_MAX;
    view.players[0].bet = INT32_MIN;
    Show(view, 1);
    EXPECT_THAT(TextsOn("Seat0"), Contains("Você")) << "the player is listed thirteenth";

    view.phase = "complete";
    view.payouts.assign(200, {"p1", INT32_MIN});
    Show(view, 1);
    // An empty state must also clear everything the extreme one left behind.
    Show({}, 0.1);
    EXPECT_THAT(TextsOn(), IsEmpty());
}

}  // namespace
}  // namespace Devaze::Game
