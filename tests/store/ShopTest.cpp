/*
 * Drives the shop through a whole app and the test server inside it, then checks the texts on
 * screen, the player's record and the number of calls. Server answers are delayed, failed, held or
 * replaced through the controls, and this has to be set up before the page asks. The app keeps
 * what it last heard, so a change made straight at the server shows only after the page asks
 * again. The price and streak texts at the top are checked without an app.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "store/shop/ShopPage.h"
#include "support/ExpectedLog.h"
#include "support/app/ShellRoutes.h"
#include "support/app/StoreRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace StoreRoutes;

struct ShopTest : testing::Test {
    AppDriver app;
    // Refers into app, so it must stay declared after it: members are built in the order of their
    // declaration.
    DevServer::TestControls& server = app.Server.Controls;
};

TEST(ShopTestTexts, PricesAndStreaks) {
    // A price below one real keeps its sign as well as one above it.
    const std::pair<int, const char*> prices[] = {{0, "R$ 0,00"},
                                                  {5, "R$ 0,05"},
                                                  {50, "R$ 0,50"},
                                                  {12'345, "R$ 123,45"},
                                                  {100'000, "R$ 1.000,00"},
                                                  {-1, "R$ -0,01"},
                                                  {-50, "R$ -0,50"},
                                                  {-99, "R$ -0,99"},
                                                  {-100, "R$ -1,00"},
                                                  {-150, "R$ -1,50"},
                                                  {-123'456, "R$ -1.234,56"},
                                                  {std::numeric_limits<int>::min(), "R$ -21.474.836,48"}};
    // Prices are in cents: -123'456 becomes 1.234 and 56 with the sign after "R$". The smallest
    // int is there because its positive counterpart does not fit an int.
    for (const auto& [cents, text] : prices) EXPECT_EQ(ShopPage::Price(cents), text) << cents;

    // The pairs hold a milestone's day first, then the days left in nextMilestone or the extra
    // chips in milestone. A pardon takes the place of the next milestone in the text. In the last
    // row the bonus is already claimed, so its milestone is not announced, and a next milestone of
    // day 0 adds nothing.
    const std::pair<DailyDto, std::string> streaks[] = {
        {{}, "Comece a sua sequência hoje"},
        {{.streak = 1, .nextMilestone = {{3, 2}}}, "Sequência: 1 dia · marco do dia 3 em 2 dias"},
        {{.streak = 2, .forgiving = true, .nextMilestone = {{3, 1}}}, "Sequência: 2 dias · falha perdoada"},
        {{.canClaim = true, .streak = 2, .milestone = {{3, 1000}}}, "Hoje tem marco do dia 3: +1.000 a mais!"},
        {{.streak = 3, .milestone = {{3, 1000}}, .nextMilestone = {{0, 0}}}, "Sequência: 3 dias"},
    };
    for (const auto& [daily, text] : streaks) EXPECT_EQ(DailyCard::StreakText(daily), text);
}

TEST_F(ShopTest, ADoubleTapClaimsTheDailyBonusOnceAndTheBalanceAndBadgeFollow) {
    app.StartAsGuest();
    OpenShop(app);
    EXPECT_TRUE(HasBadge(app, TabShop));

    // Keeps the first claim unanswered while the second tap lands. With an instant answer the
    // button could already be gone, and the test would not show that a pending claim blocks
    // another.
    server.Delay("claim_daily", 1);
    app.Tap("RESGATAR +500");
    app.Tap("RESGATAR +500");
    app.WaitFor("Bônus diário: +500 fichas!");

    EXPECT_EQ(CallsTo(app, "claim_daily"), 1);
    EXPECT_TRUE(ShowsBalance(app, 10'500));
    EXPECT_FALSE(HasBadge(app, TabShop));
    EXPECT_FALSE(app.Find("Próximo em").IsEnabled());
}

TEST_F(ShopTest, AMilestoneOrAPardonGetsASecondLine) {
    KeepStreak(app, 2);
    app.StartAsGuest();
    OpenShop(app);
    // Counted before the claim, so that a higher count afterwards can only come from loads that
    // followed it.
    const int profileLoads = CallsTo(app, "get_profile");
    TapAndWait(app, "RESGATAR +1.000");
    // The message adds both parts up: 1.000 for the day and 1.000 for the milestone make 2.000.
    EXPECT_TRUE(app.SeesExactly("Bônus diário: +2.000 fichas!\nMarco de 3 dias! (+1.000 a mais)"));
    EXPECT_GT(CallsTo(app, "get_profile"), profileLoads);

    // Two days on from the last claim, one whole day has passed without any. That is the gap the
    // weekly pardon covers.
    app.Server.SkipMs(2 * DevServer::Calendar::kDayMs);
    OpenShop(app);
    TapAndWait(app, "RESGATAR +1.500");
    EXPECT_TRUE(app.Sees("\nSua sequência foi salva: o perdão da semana valeu."));
}

TEST_F(ShopTest, AFailedClaimCanBeTriedAgainAndARefusedOneShowsTheServersView) {
    app.StartAsGuest();
    OpenShop(app);
    ExpectWarning("Falha ao resgatar o bônus: ");
    // The last argument limits the failure to one call, so the second claim below gets the
    // server's real answer.
    server.Fail("claim_daily", 500, "falha", 1);
    TapAndWait(app, "RESGATAR +500");
    EXPECT_TRUE(app.Sees("Não foi possível resgatar agora"));

    // The app does not hear of this claim and still offers the button, so its own claim is
    // refused.
    app.Server.Call(app.Player(), "claim_daily");  // on another device
    app.Sounds.Played.clear();
    TapAndWait(app, "RESGATAR +500");
    EXPECT_TRUE(app.Sees("Você já pegou o bônus de hoje."));
    // The refused claim paid nothing itself. The 500 come from the claim made at the server, and
    // the app shows them because it takes over the server's state.
    EXPECT_TRUE(ShowsBalance(app, 10'500));
    EXPECT_TRUE(app.Sees("Próximo em"));
    // The sounds were cleared just before the tap, so a win sound on a refusal would make this
    // two.
    EXPECT_EQ(app.Sounds.Played.size(), 1);  // the click
}

TEST_F(ShopTest, TheRescueIsForThoseWhoRanLowAndThenCountsDown) {
    TurnStoreOff(app);
    app.StartAsGuest();
    OpenShop(app);
    EXPECT_FALSE(app.Find("Você ainda tem fichas").IsEnabled());

    // This changes the server's record only, and the shop has to be opened again to learn of it.
    // The rescue then brings 200 to 2.200.
    app.Player().chips = 200;
    OpenShop(app);
    TapAndWait(app, "PEDIR +2.000");
    EXPECT_TRUE(app.Sees("Fichas de socorro: +2.000 fichas!"));
    EXPECT_TRUE(ShowsBalance(app, 2200));

    // With no chips at all the player would qualify again, so only the waiting time can hold the
    // next rescue back.
    app.Player().chips = 0;
    app.WaitFor("Disponível em 7h 59m");
}

TEST_F(ShopTest, TheDailyCountdownAsksForOneRefreshAndAWaitOfNoTimeForNone) {
    app.StartAsGuest();
    server.Replace("get_rewards", RewardsDto{.chips = 5000, .daily = {.nextInMs = 1000}});
    OpenShop(app);
    EXPECT_TRUE(app.Sees("Próximo em 1s"));

    // The refresh at the end of the countdown gets a wait of zero again. A page that asked
    // whenever the wait is zero would ask over and over during the three seconds below.
    server.Replace("get_rewards", RewardsDto{.chips = 5000, .daily = {.nextInMs = 0}});
    // Drops the calls made by opening the shop, so the count covers the countdown's refresh alone.
    server.Calls.clear();
    app.Wait(3);
    EXPECT_EQ(CallsTo(app, "get_rewards"), 1);
    EXPECT_TRUE(app.Sees("Próximo em 0s"));
}

TEST_F(ShopTest, PacksAreFetchedAgainOnlyWhenOldAndOutliveAFailure) {
    ExpectWarning("Falha ao buscar os pacotes da loja em http://127.0.0.1:3000: ");
    server.Fail("/api/config", 500, "falha", 1);
    app.StartAsGuest();
    OpenShop(app);
    EXPECT_TRUE(app.Sees("Não foi possível falar com a loja agora."));
    TapAndWait(app, "Tentar de novo");
    EXPECT_TRUE(app.Sees("Modo de teste"));
    EXPECT_FALSE(app.Sees("Tentar de novo"));
    OpenShop(app);
    // The failed fetch and the retry make two. Opening the shop again adds none while the packs
    // are fresh.
    EXPECT_EQ(CallsTo(app, "/api/config"), 2);

    // Without a count the failure lasts. After 301 seconds the packs are old enough for a third
    // fetch, and when that fails the page goes on showing those it has.
    server.Fail("/api/config");
    app.Wait(301);
    OpenShop(app);
    EXPECT_EQ(CallsTo(app, "/api/config"), 3);
    EXPECT_TRUE(app.SeesExactly("Punhado"));
    EXPECT_TRUE(app.Sees("VER O PASSE  ·  R$ 19,90"));
}

TEST_F(ShopTest, OddListsAndIndexesShowWhatTheyCan) {
    // A reference to the server's own list, edited before the app starts so that its first fetch
    // already carries the odd values.
    std::vector<StorePackDto>& packs = Store(app).packages;
    packs[0].stack = INT32_MIN;
    packs[1].stack = INT32_MAX;
    packs[2].priceText = "US$ 3.99";
    packs.push_back({"setimo", "Sétimo"});
    // The index points far past the single reward, so no day may be marked as today's while the
    // reward itself still shows.
    server.Replace("get_rewards", RewardsDto{.chips = 5000, .daily = {.rewardIndex = 99, .rewards = {111}}});
    app.StartAsGuest();
    OpenShop(app);

    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"111", "0", "US$ 3.99", "Tesouro", "MELHOR OFERTA"}));
    EXPECT_FALSE(app.Sees("Sétimo"));
    EXPECT_FALSE(app.SeesExactly("Hoje"));
}

TEST_F(ShopTest, WithoutAStoreNothingIsForSale) {
    TurnStoreOff(app);
    // An offer and a low balance are both set up, so that the lack of any "OFERTA" below is due to
    // the store being off.
    RunOffers(app);
    app.Player().chips = 10;
    app.StartLinked();
    OpenShop(app);
    EXPECT_TRUE(app.Sees("A compra de pacotes de fichas não está disponível"));
    EXPECT_FALSE(app.Sees("OFERTA"));

    TapAndWait(app, "VER O PASSE");
    EXPECT_FALSE(app.Find("Premium em breve").IsEnabled());
    app.Tap(PassCellAt(app, 1, true));
    EXPECT_TRUE(app.Sees("O passe premium não está disponível nesta versão do aplicativo"));
    // Neither the disabled button nor the pass cell may lead to a payment page in the browser.
    EXPECT_THAT(app.Machine.OpenedUrls, testing::IsEmpty());
}

TEST_F(ShopTest, TheNextAccountSeesNothingOfTheLast) {
    // Gives the first account a streak and pass progress, so that there is something that could be
    // left behind.
    KeepStreak(app, 1);
    WinHands(app, 12);
    app.StartLinked();
    OpenShop(app);
    OpenPass(app);
    Shell::LogOut(app);

    // With these answers held back, the new account's pages have nothing of their own to draw.
    // Quick answers would cover up leftovers of the last account before the checks could see them.
    for (const char* load : {"get_rewards", "get_pass", "get_missions"}) server.Hold(load);
    app.Tap("Jogar como convidado");
    app.WaitUntil([&] { return app.App().MenuVisible(); });
    OpenShop(app);
    EXPECT_TRUE(app.Sees("Volte todo dia"));
    EXPECT_FALSE(app.Sees("pego"));
    EXPECT_FALSE(HasBadge(app, TabPass));

    OpenPass(app);
    EXPECT_TRUE(app.Sees("Carregando o passe..."));
    for (const char* text : {"NÍVEL 3", "RESGATAR", "Jogue 10 mãos", "Renovam"}) EXPECT_FALSE(app.Sees(text)) << text;
}

}  // namespace
}  // namespace Devaze::Testing
