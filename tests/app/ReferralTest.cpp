/*
 * Plays the friend-code programme from both sides: the app's player types or copies codes in the
 * panel, while Bia is a second client on the same server. The server's referral service supplies
 * the real codes and the chip amounts, and the balances are read from the server's account as well
 * as from the screen. The fixture starts the app as a guest, so a test can open the panel at once.
 */
#include <gmock/gmock.h>

#include "devserver/player/Items.h"
#include "devserver/player/Referrals.h"
#include "support/ExpectedLog.h"
#include "support/app/SettingsRoutes.h"
#include "support/app/ShellRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;
using DevServer::Referrals;

struct ReferralTest : testing::Test {
    ReferralTest() { app.StartAsGuest(); }

    // Waits for the answer's text, so one attempt is over before the next begins.
    void Redeem(std::string_view code, std::string_view answer) {
        app.Type("Código do amigo", code);
        app.Tap("USAR CÓDIGO");
        app.WaitFor(answer);
    }

    // Declared first, because the two references below are initialised from it in order of
    // declaration.
    AppDriver app;
    PokerClient& bia = app.AddPlayer("Bia");
    Referrals& referrals = app.Server.Get<Referrals>();
};

TEST_F(ReferralTest, AFriendsCodePaysOnce) {
    const int chips = app.App().ChipsNow();
    OpenReferral(app);
    app.Tap("USAR CÓDIGO");
    EXPECT_TRUE(app.Sees("Digite o código do amigo"));
    // An empty field is answered in the app itself, without a call.
    EXPECT_THAT(app.Server.Controls.CallsTo("redeem_referral"), testing::IsEmpty());
    Redeem("000000", "Código não encontrado.");
    Redeem(referrals.CodeOf(app.Player()), "Esse é o seu próprio código.");

    const std::string code = referrals.CodeOf(app.AccountOf(bia));
    ExpectWarning("Falha ao usar código de indicação: ");
    // Breaks one call, so the same code can succeed on the next attempt.
    app.Server.Controls.Break("redeem_referral", 1);
    Redeem(code, "Não foi possível agora. Tente de novo.");
    // Lower case is accepted too, and the failed attempt before it has not used up the code.
    Redeem(Text::Lower(code), "Código aceito! +2.000 fichas");
    Redeem(code, "Você já usou o código de um amigo.");
    // Six attempts add up to a single welcome gift.
    EXPECT_EQ(app.App().ChipsNow(), chips + Referrals::kWelcomeChips);
    EXPECT_EQ(app.Player().chips, app.App().ChipsNow());
}

TEST_F(ReferralTest, ACopiedCodeCountsTheFriendWhoUsesItAndPlays) {
    const int chips = app.Player().chips;
    OpenReferral(app);
    EXPECT_TRUE(app.Sees("0 amigos indicados · faltam 1 para Embaixador"));
    app.Tap("COPIAR");
    app.Tap("Fechar");
    EXPECT_TRUE(app.App().MenuVisible());

    EXPECT_TRUE(app.Await(bia.RedeemReferralAsync(app.Machine.Clipboard())).ok);
    // Redeeming alone pays the friend who gave the code nothing yet.
    EXPECT_EQ(app.Player().chips, chips);
    // Two finished hands must bring exactly one payment; the test does not pin down which hand
    // triggers it.
    for (int hand = 0; hand < 2; ++hand) app.Server.HandFinished.Raise(app.AccountOf(bia), {});
    EXPECT_EQ(app.Player().chips, chips + Referrals::kChipsPerFriend);
    EXPECT_TRUE(app.Server.Get<DevServer::Items>().Owns(app.Player(), "title", "embaixador"));

    OpenReferral(app);
    // With one friend counted and one still to go, the next prize stands at two friends.
    EXPECT_TRUE(app.Sees("1 amigo indicado · faltam 1 para Ingresso Bronze"));
    EXPECT_NE(app.FindLabel("1 amigo\nEmbaixador").GetColor(), app.FindLabel("3 amigos\n").GetColor());
}

TEST_F(ReferralTest, OnlySixMilestonesShow) {
    ReferralDto programme{.code = "ABC234", .count = 9};
    for (int count = 1; count <= 8; ++count) programme.milestones.push_back({count, "Prêmio", true});
    app.Server.Controls.Replace("get_referral", programme);
    OpenReferral(app);
    EXPECT_TRUE(app.Sees("9 amigos indicados · você já desbloqueou todos os prêmios!"));
    // The line break ties the match to a milestone row and keeps it off the headline.
    EXPECT_TRUE(app.Sees("6 amigos\n"));
    EXPECT_FALSE(app.Sees("7 amigos\n"));
}

TEST_F(ReferralTest, AfterAFailedLoadOnlyThisAccountsCodeIsCopied) {
    const auto copyAfterFailure = [&] {
        // Clearing first shows whether COPIAR wrote anything this time.
        app.Machine.SetClipboard("");
        app.Server.Controls.Fail("get_referral", 500, "fora do ar", 1);
        app.App().OpenReferralPanel();
        app.WaitFor("Não foi possível carregar agora");
        app.Tap("COPIAR");
        app.Tap("Fechar");
        return app.Machine.Clipboard();
    };
    ExpectWarning("Falha ao carregar indicação de amigos: ");
    // This load succeeds, so the code is known before the next one fails.
    OpenReferral(app);
    app.Tap("Fechar");
    EXPECT_EQ(copyAfterFailure(), referrals.CodeOf(app.Player()));

    app.Link(bia);
    Shell::OpenSignInForm(app);
    Shell::FillForm(app, AppDriver::kEmail, AppDriver::kPassword);
    app.Tap("Entrar");
    Shell::WaitForHome(app);
    // Must hold before the last check, which says nothing if the first account is still signed in.
    ASSERT_EQ(app.App().UserId(), bia.UserId());
    // Bia's code was never loaded here, so nothing may be copied, least of all the code of the
    // account before hers.
    EXPECT_EQ(copyAfterFailure(), "");
}

}  // namespace
}  // namespace Devaze::Testing
