/*
 * Feeds hand-written JSON to the client's records and checks what each makes of absent, null and
 * empty parts. Plain records go straight through Json::Read, where a missing part leaves the
 * field's default standing. The truco and coringa views go through their own Parse, whose result
 * can be empty, so the tests look at that before the fields.
 */
#include <gmock/gmock.h>

#include "net/PokerClient.h"
#include "net/records/MttRecords.h"
#include "platform/core/Json.h"
#include "support/ExpectedLog.h"

namespace Devaze::Net {
namespace {

using namespace Platform;
using testing::ElementsAre;

TEST(RecordsTest, APokerTableTellsAbsentPartsFromEmptyOnes) {
    const auto view = Json::Read<TableViewDto>(R"({"config":{"smallBlind":5,"bigBlind":10},"board":["Ah","Kd"],
        "tournament":{"id":"t1","rebuy":{"open":true},"addon":null},"toActUserId":null,
        "players":[{"userId":"u1","seat":3,"hole":["??","??"],"allIn":true}]})");
    EXPECT_EQ(view.config->bigBlind, 10);
    EXPECT_THAT(view.board, ElementsAre("Ah", "Kd"));
    EXPECT_TRUE(view.tournament->rebuy->open);
    // The addon is null while legal and challenge are absent, and all three must come out as the
    // same empty value.
    EXPECT_FALSE(view.tournament->addon || view.legal || view.challenge);
    EXPECT_TRUE(view.players.at(0).allIn);
}

TEST(RecordsTest, DefaultsThatAreNotZero) {
    const auto table = Json::Read<BjTableDto>(R"({"legal":{"double":true},"tournament":null})");
    // The extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{table.minBet, table.maxBet, table.maxSeats, table.mySeat}), ElementsAre(10, 5000, 5, -1));
    EXPECT_TRUE(table.legal.double_);
    EXPECT_FALSE(table.IsTournament());

    EXPECT_EQ(Json::Read<RgResultDto>("{}").state.pendingLimitCents, -1);
    EXPECT_TRUE(Json::Read<TierListDto>(R"({"tournaments":[{}]})").tournaments.at(0).registrationOpen);
    const auto offer = Json::Read<SpecialOfferDto>(R"({"offer":{"palette":{"bg1":"#000001"}},"now":1741791600000})");
    // Only bg1 was sent, so the other three colours in the written text are the defaults.
    EXPECT_EQ(Json::Write(offer.offer.palette),
              R"({"bg1":"#000001","bg2":"#071638","ribbon":"#D61F2C","accent":"#F2C14E"})");
    EXPECT_EQ(offer.now, 1741791600000);
}

TEST(RecordsTest, ABareRefusalSaysNothingAboutBlocksOrItems) {
    const char* refusal = R"({"ok":false,"error":"Não"})";
    EXPECT_FALSE(Json::Read<BlockResultDto>(refusal).blocked);
    EXPECT_FALSE(Json::Read<BlockedListDto>(refusal).players);
    EXPECT_FALSE(Json::Read<EquipResultDto>(refusal).items);
    // An empty list is still a list, which is how a caller tells "nobody is blocked" from a
    // refusal.
    EXPECT_TRUE(Json::Read<BlockResultDto>(R"({"blocked":[]})").blocked);
}

TEST(RecordsTest, InheritedFieldsReadLikeOwnOnes) {
    const auto status = Json::Read<MttStatusDto>(R"({"tournament":{"id":"m","N":9,"run":{"me":{"place":4}}}})");
    EXPECT_EQ(status.tournament.N, 9);
    EXPECT_EQ(status.tournament.run.me.place, 4);
}

TEST(RecordsTest, TrucoNullsAreHiddenCardsAndMissingSeats) {
    const auto view = TrucoViewDto::Parse(R"({"mySeat":3,"seats":[null,{"seat":0,"userId":"a"},{"seat":3}],
        "game":{"partnerHand":null,"tricks":[{"cards":[null,{"r":2,"s":0}]},{"cards": [ null ]}]}})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->MyTeam(), 1);
    EXPECT_EQ(view->SeatOf(0)->userId, "a");
    // Index 2 of the list holds seat 3, so a lookup by position instead of seat number would find
    // somebody here.
    EXPECT_EQ(view->SeatOf(2), nullptr);
    EXPECT_FALSE(view->game.tricks.at(0).cards.at(0).Valid());
    EXPECT_TRUE(view->game.tricks.at(0).cards.at(1).Valid());
    EXPECT_FALSE(view->game.tricks.at(1).cards.at(0).Valid());
    EXPECT_THAT(view->game.scores, ElementsAre(0, 0));
    EXPECT_FALSE(view->game.HasGame() || view->game.HasPending() || view->game.HasResult());

    // A null hand becomes an empty list and a null card becomes one with -1 in both fields, while
    // the null under another key stays. The last list is never closed and must pass through
    // unchanged.
    EXPECT_EQ(TrucoViewDto::Sanitize(R"("partnerHand":null,"cards":[null],"a":null,"cards":[null)"),
              R"("partnerHand":[],"cards":[{"r":-1,"s":-1}],"a":null,"cards":[null)");
}

TEST(RecordsTest, EmptyAndUnreadableCardGameViews) {
    // Empty text gives truco a default view in the lobby but gives coringa no view.
    EXPECT_EQ(TrucoViewDto::Parse("")->matchPhase, "lobby");
    EXPECT_FALSE(CoringaViewDto::Parse(""));
    EXPECT_EQ(CoringaViewDto::Parse(R"({"game":null})")->game.dir, 1);
    EXPECT_TRUE(CoringaViewDto::Parse(R"({"game":{"log":{"auto":true}}})")->game.log.auto_);

    Testing::ExpectWarning("Estado do truco ilegível: ");
    Testing::ExpectWarning("Estado do coringa ilegível: ");
    EXPECT_FALSE(TrucoViewDto::Parse(R"({"players":"2"})"));
    EXPECT_FALSE(CoringaViewDto::Parse("{"));
}

}  // namespace
}  // namespace Devaze::Net
