/*
 * Adds a small feature, a jar for tips, to a server and uses it to check what features can rely
 * on: procedures, saved values, web pages and the test controls. A call passes from the client
 * through the controls to the procedure, which changes the account and the stored values and
 * returns a record that is sent as JSON. One test restarts servers over the same state file, so
 * the stored names must stay as they are for old data to be found.
 */
#include "devserver/Feature.h"

#include <gmock/gmock.h>

#include "net/records/AccountRecords.h"
#include "support/ExpectedLog.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace Devaze::DevServer {
namespace {

struct Tip {
    int amount = 0;
};
// Makes the field known to the JSON reader and writer; a field that is not listed here would be
// neither sent nor saved.
BOOST_DESCRIBE_STRUCT(Tip, (), (amount))

class TipJar final : public Feature {
public:
    explicit TipJar(Server& server) : Feature(server) {
        Serve("tip", &TipJar::Give);
        Serve("count_tips", &TipJar::Total);
        Serve("my_tips", [this](Account& caller) { return Given[caller]; });
        // Stands for an unexpected failure, in contrast to a refusal such as the one Debit throws.
        Serve("crash", [](Account&) -> Tip { throw Error("a bug"); });
        Host.WebPort->Route("POST", "/thanks", [](const WebRequest& request) {
            return HtmlPage(EscapeHtml(request.Field("to") + "|" + request.Field("from")));
        });
    }

    // One entry for each account that has used the jar; it is removed together with the account.
    PerAccount<Tip> Given{Host, "tips"};

private:
    WalletDto Give(Account& caller, const Tip& tip) {
        // Comes first because it can throw: a refused tip must change neither the account's entry
        // nor the total.
        caller.Debit(tip.amount);
        Given[caller].amount += tip.amount;
        ++*_count;
        return {caller.chips};
    }
    Tip Total(const Account&) const { return {*_count}; }

    // Counts tips, not chips, and is saved under its own name.
    Saved<int> _count{Host.State, "tipCount"};
};

struct FeatureTest : testing::Test, Testing::ServerRig {
    // The members below are built before this body runs, so Ana is signed in before the feature is
    // added.
    FeatureTest() { Host.Add<TipJar>(); }

    Task<std::string> Give(const std::string& payload) { return Client->RpcAsync(session, "tip", payload); }

    SessionPtr session = SignIn("Ana");
    Account& ana = Host.Accounts.Get(session->UserId);
};

TEST_F(FeatureTest, AProcedureRepliesOrRefuses) {
    EXPECT_EQ(Await(Give(R"({"amount":5})")), R"({"chips":9995})");
    // The first tip left 9,995 chips, so 10,000 is too much by five.
    EXPECT_EQ(EndOf(Give(R"({"amount":10000})")), "400 fichas insuficientes");
    EXPECT_EQ(EndOf(Give(R"({"amount":"5"})")), "400 pedido inválido");
    EXPECT_EQ(EndOf(Client->RpcAsync(session, "nothing")), "404 procedure not found");
    // The text of the error goes to the log, while the caller learns no more than that something
    // failed.
    Testing::ExpectWarning("a bug");
    EXPECT_EQ(EndOf(Client->RpcAsync(session, "crash")), "500 erro interno");
}

TEST_F(FeatureTest, StateOutlivesARestartButNotItsAccount) {
    const Testing::TempFolder folder;
    const auto options = Options::ForTests(folder / "state.json");
    std::string id;
    {
        Server first(options);
        first.Add<TipJar>();
        id = first.Accounts.Create().id;
        first.Call(first.Accounts.Get(id), "tip", R"({"amount":5})");
    }
    {
        // Starts and stops without the feature; the stored tips must survive a server that does
        // not know them.
        const Server withoutTheFeature(options);
    }

    Server last(options);
    last.Add<TipJar>();
    // A restarted server must not hand out an id that is already in use.
    EXPECT_NE(last.Accounts.Create().id, id);
    EXPECT_EQ(last.Call(last.Accounts.Get(id), "my_tips"), R"({"amount":5})");
    EXPECT_EQ(last.Call(last.Accounts.Get(id), "count_tips"), R"({"amount":1})");
    last.Accounts.Delete(last.Accounts.Get(id));
    EXPECT_TRUE(last.Get<TipJar>().Given.All().empty());
}

TEST_F(FeatureTest, TestControlsDelayFailOrReplaceAReply) {
    Host.Controls.Delay("tip", 5, 1);
    const auto late = Give(R"({"amount":1})");
    Pass(4.9);
    EXPECT_FALSE(late.IsDone());
    // The tip has already been carried out; it is the reply that waits for the five seconds.
    EXPECT_EQ(ana.chips, 9999);
    EXPECT_EQ(EndOf(late), "ok");

    Host.Controls.Fail("tip", 429, "calma", 1);
    EXPECT_EQ(EndOf(Give(R"({"amount":1})")), "429 calma");
    // The simulated failure took no chips, and an empty payload reads as a tip of 0, so the
    // balance is still 9,999.
    EXPECT_EQ(Await(Give("")), R"({"chips":9999})");
    Host.Controls.Replace("tip", WalletDto{3});
    Host.Controls.Hold("tip");
    const auto held = Give(R"({"amount":2})");
    Pass(5);
    EXPECT_FALSE(held.IsDone());
    // Lifts the hold but not the replacement, so the reply is the made-up 3 and the tip of 2 is
    // not charged.
    Host.Controls.Restore("tip");
    EXPECT_EQ(Await(held), R"({"chips":3})");
    EXPECT_EQ(ana.chips, 9999);
    // The fourth call to "tip": the delayed, the failed and the empty one came before it, and
    // failed calls are recorded too.
    EXPECT_EQ(Host.Controls.CallsTo("tip").at(3).Payload, R"({"amount":2})");
}

TEST_F(FeatureTest, SkippingDaysTellsOfTheAbsenceAndKeepsTheSession) {
    std::vector<int64_t> daysAway;
    Host.Accounts.SeenAgain.Add([&](Account&, int64_t awayMs) { daysAway.push_back(awayMs / 86'400'000); });
    // Nine days of 86,400,000 ms each. The first call afterwards reports the absence, the second
    // must not report it again, and the old session has to work for both.
    Host.SkipMs(int64_t{9} * 86'400'000);
    EXPECT_EQ(EndOf(Give("")), "ok");
    EXPECT_EQ(EndOf(Give("")), "ok");
    EXPECT_THAT(daysAway, testing::ElementsAre(9));
}

TEST_F(FeatureTest, TheWebHostDecodesQueriesAndForms) {
    const std::string base = "http://127.0.0.1:3000";
    // "to" comes from the query and "from" from the form. The plus sign becomes a space, the lone
    // percent sign stays as it is, and the field without a value does no harm.
    const auto page = Await(Wire::FetchAsync({"POST", base + "/thanks?to=%3Cb%3E+%C3%A9", "", "from=100%&x"}));
    EXPECT_EQ(page.body, "&#60;b&#62; é|100%");
    // The page is served for POST alone, so fetching it without a method finds nothing.
    EXPECT_EQ(Await(Wire::FetchAsync({.url = base + "/thanks"})).status, 404);
    EXPECT_THAT(Await(Wire::FetchAsync({.url = base + "/api/config"})).body, testing::HasSubstr(R"("packages":[{)"));
    EXPECT_THAT(Await(Wire::FetchAsync({.url = base + "/api/app-version"})).body, testing::HasSubstr("latestCode"));
}

}  // namespace
}  // namespace Devaze::DevServer
