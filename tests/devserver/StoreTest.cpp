/*
 * Checks missions, the season pass and the web shop, where chips are bought. Missions and the pass
 * are claimed through the server's requests, while purchases go through Browse and Buy as HTTP
 * forms that carry the buyer's e-mail and password. StoreTest links that login to Ana before each
 * test. The tests compare the text of the page or reply with her chips, so a refusal that still
 * paid would show.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/core/Logins.h"
#include "devserver/store/Missions.h"
#include "devserver/store/SeasonPass.h"
#include "devserver/web/WebDocuments.h"
#include "support/ServerRig.h"

namespace Devaze::DevServer {
namespace {

using testing::HasSubstr;
using testing::Not;

// Encoded as a form, with %40 for the @. The leading & lets it follow another field.
constexpr const char* kLogin = "&email=ana%40example.com&senha=senha-da-ana";

struct StoreTest : testing::Test, Testing::ServerRig {
    StoreTest() { Logins::Link(Host, ana, {"email", "ana@example.com", "senha-da-ana"}); }

    HttpResponse Browse(const std::string& method, const std::string& query, const std::string& form = {}) {
        return Await(Wire::FetchAsync({.method = method, .url = "http://127.0.0.1:3000/" + query, .body = form}));
    }
    std::string Buy(const std::string& item) { return Browse("POST", "", "pacote=" + item + kLogin).body; }

    Account& ana = Host.Accounts.Create("Ana");
};

TEST_F(StoreTest, MissionsPayOnceAndRenewWithTheirDayOrWeek) {
    const auto claim = [&] {
        return Json::Read<MissionClaimDto>(Host.Call(ana, "claim_mission", R"({"id":"dia_maos"})"));
    };
    // One hand short of the ten that the mission asks for.
    for (int i = 0; i < 9; ++i) Host.HandFinished.Raise(ana, {});
    EXPECT_FALSE(claim().ok);
    Host.HandFinished.Raise(ana, {});
    EXPECT_TRUE(claim().ok);
    const MissionClaimDto again = claim();
    EXPECT_FALSE(again.ok);
    // 10'000 plus one reward of 500; the second claim added nothing.
    EXPECT_EQ(again.missions.chips, 10'500);

    Host.SkipMs(Calendar::kDayMs);
    const MissionsDto tomorrow = Host.Get<Missions>().View(ana);
    EXPECT_EQ(tomorrow.daily[0].progress, 0);
    EXPECT_FALSE(tomorrow.daily[0].claimed);
    // The weekly count keeps its ten hands, which holds only while the rig's clock starts on a day
    // whose next day is in the same week.
    EXPECT_EQ(tomorrow.weekly[0].progress, 10);
}

TEST_F(StoreTest, ThePassRefusesWhatIsClaimedLockedUnpaidOrUnknownWithItsWholeView) {
    Host.Call(ana, "claim_pass", R"({"track":"free","level":1})");
    // In turn: already claimed, not yet reached, not paid for, no such level, no such track, and a
    // claim for everything when nothing is left. The balance stays at 10'250, from the 250 of the
    // first claim.
    for (const PassRequest& request :
         std::vector<PassRequest>{{"free", 1}, {"free", 2}, {"premium", 1}, {"free", -1}, {"ouro", 1}, {.all = true}}) {
        const auto reply = Json::Read<PassClaimDto>(Host.Call(ana, "claim_pass", Json::Write(request)));
        EXPECT_FALSE(reply.ok) << Json::Write(request);
        EXPECT_EQ(reply.pass.chips, 10'250);
        EXPECT_EQ(reply.pass.levels.size(), 30);
    }
}

TEST_F(StoreTest, OnlyAPostWithTheRightPasswordBuysAndThePageEscapesWhatItPrints) {
    // An account with no e-mail, which a login left blank must not be matched with.
    Host.Accounts.Create("Convidado");
    Host.Get<WebDocuments>().Store.packages[0].name = "<i>Punhado";
    // The login is right, but a GET may only show the page; the balance at the end proves that
    // nothing was bought.
    EXPECT_THAT(Browse("GET", std::string("?pacote=punhado") + kLogin).body, Not(HasSubstr("<i>")));
    EXPECT_EQ(Browse("GET", "?pacote=nada").status, 404);
    // The last e-mail decodes to a quote, a bracket and a script tag, which would break out of the
    // form field if the page printed it unescaped.
    for (const char* login : {"", "&email=ana%40example.com&senha=errada", "&email=%22%3E%3Cscript%3E&senha=x"}) {
        const HttpResponse page = Browse("POST", "?pacote=punhado", login);
        EXPECT_THAT(page.body, HasSubstr("E-mail ou senha incorretos."));
        EXPECT_THAT(page.body, Not(HasSubstr("<script>")));
    }
    EXPECT_EQ(ana.chips, 10'000);
}

TEST_F(StoreTest, TheFirstBonusAndThePassComeOnceAndTheBuyersRestraintsHold) {
    EXPECT_THAT(Buy("passe"), HasSubstr("+20000 fichas"));
    EXPECT_THAT(Buy("passe"), HasSubstr("já tem o passe"));
    // 15000 the first time and 10000 later, so the first bonus adds 5000.
    EXPECT_THAT(Buy("punhado"), HasSubstr("+15000 fichas"));

    // What was bought earlier in the month counts towards the limit, though the limit is set only
    // now.
    Host.Call(ana, "rg_set_limit", R"({"limitCents":2000})");
    EXPECT_THAT(Buy("punhado"), HasSubstr("limite do mês"));
    // 31 days reach the next month from any date, so the spending starts again at zero.
    Host.SkipMs(31 * Calendar::kDayMs);
    EXPECT_THAT(Buy("punhado"), HasSubstr("+10000 fichas"));

    Host.Call(ana, "rg_pause", R"({"days":7,"confirm":"PAUSAR"})");
    EXPECT_THAT(Buy("punhado"), HasSubstr("pausa"));
    // 10'000 + 20'000 + 15'000 + 10'000: the three refused purchases brought no chips.
    EXPECT_EQ(ana.chips, 55'000);
}

}  // namespace
}  // namespace Devaze::DevServer
