/*
 * Checks small helpers that panels share: a server call with its busy flag, a second tap that
 * confirms, and a countdown. The tests settle promises by hand and move time through the driver,
 * so no server is involved.
 */
#include <gmock/gmock.h>

#include "root/Polling.h"
#include "root/ServerCall.h"
#include "root/TapAgain.h"
#include "support/ExpectedLog.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Game {
namespace {

struct PanelPiecesTest : testing::Test {
    Task<> Load(Task<int> request) {
        // The call sets the flag while it lives and clears it as the coroutine ends.
        const ServerCall call(std::make_shared<PokerClient>(), signIn, &busy);
        const auto reply = co_await call.Ask(request, "Falha ao carregar: ");
        shown = reply ? std::to_string(*reply) : reply.failure;
    }

    Testing::UiDriver ui;
    int signIn = 0;
    bool busy = false;
    std::string shown;
};

TEST_F(PanelPiecesTest, ACallHoldsItsFlagAndLogsItsFailure) {
    const Promise<int> reply;
    Load(reply.GetTask());
    EXPECT_TRUE(busy);

    Testing::ExpectWarning("Falha ao carregar: sem rede");
    reply.Reject(std::make_exception_ptr(Error("sem rede")));
    EXPECT_FALSE(busy);
    // The prefix goes to the log alone; the panel shows the bare reason.
    EXPECT_EQ(shown, "sem rede");
}

TEST_F(PanelPiecesTest, AReplyForAnEarlierSignInIsDropped) {
    const Promise<int> reply;
    Load(reply.GetTask());
    // The sign-in changes while the reply is under way. Neither a value nor a failure reaches the
    // panel, but the flag is still cleared.
    ++signIn;
    reply.Resolve(7);
    EXPECT_FALSE(busy);
    EXPECT_EQ(shown, "");
}

TEST_F(PanelPiecesTest, OnlyASecondTapOnTheSameActionInTimeConfirms) {
    TapAgain confirm;
    EXPECT_FALSE(confirm.Confirms("a"));
    // Another action starts its own wait and forgets "a". A confirmation also uses the tap up, so
    // the next "b" counts as a first one.
    EXPECT_FALSE(confirm.Confirms("b"));
    ui.Wait(3.9);
    EXPECT_FALSE(confirm.JustExpired());
    EXPECT_TRUE(confirm.Confirms("b"));

    EXPECT_FALSE(confirm.Confirms("b"));
    ui.Wait(4.1);
    EXPECT_TRUE(confirm.JustExpired());
    EXPECT_FALSE(confirm.Confirms("b"));
}

TEST_F(PanelPiecesTest, ACountdownStopsAtZeroWhateverTheServerSaid) {
    ReplyAge age;
    age.Restart();
    ui.Step(2);
    EXPECT_EQ(age.LeftMs(5000), 3000);
    // Subtracting the age from the smallest value would overflow.
    EXPECT_EQ(age.LeftMs(INT64_MIN), 0);
}

}  // namespace
}  // namespace Devaze::Game
