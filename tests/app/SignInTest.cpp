/*
 * Drives the complete app against its test server to check how a player creates, saves, enters,
 * leaves, resets and deletes an account. A test first arranges the server through
 * app.Server.Controls, then taps and types as a player would, waits for the text that reports the
 * outcome, and lastly compares chips, account and blocklist. Delays, holds and failures must be
 * set before the tap that sends the request. Several tests use a second client on the same server
 * as another device, so that one session can be changed from outside while the app is running or
 * closed.
 */
#include <gmock/gmock.h>

#include "app/account/AccountPanel.h"
#include "devserver/account/PasswordReset.h"
#include "support/ExpectedLog.h"
#include "support/FakeProvider.h"
#include "support/app/ShellRoutes.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Testing {
namespace {

using namespace Shell;

constexpr const char* kEmail = AppDriver::kEmail;
constexpr const char* kPassword = AppDriver::kPassword;
constexpr const char* kSessionEnded = "A sessão da sua conta terminou";

struct SignInTest : testing::Test {
    /// Another device, which holds the account of `kEmail`.
    PokerClient& AddAna(int chips) {
        // The account is linked before its chips are set. Tests give it 777'000 so that its
        // balance can't be mistaken for that of the guest who signs in.
        PokerClient& ana = app.AddPlayer("Ana");
        app.Link(ana);
        app.AccountOf(ana).chips = chips;
        return ana;
    }

    // Only fills in the form and taps; it does not wait for the reply. The form must already be
    // open, and the caller waits for whichever message it expects.
    void SignIn(std::string_view password = kPassword) {
        FillForm(app, kEmail, password);
        app.Tap("Entrar");
    }

    void OfferProvider(const char* id, const char* token) {
        // Calling this again with the same id changes the token used from then on. The tests rely
        // on that to switch provider identity without restarting the app.
        SocialSignIn::Register(std::make_shared<FakeProvider>(id, token));
    }

    AppDriver app;
};

TEST_F(SignInTest, SavedProgressSurvivesALogout) {
    // An unusual balance, set before the start so that it can be recognised after logging out and
    // in again, when the menu shows it as 12.345.
    app.Player().chips = 12'345;
    app.StartAsGuest();
    // The blocked word is the second thing to follow: saving the guest's progress must keep it,
    // while logging out must clear it.
    Blocklist::Set({"chato"});
    OpenSaveForm(app);
    FillForm(app, kEmail, kPassword, kPassword);
    app.Tap("Salvar");
    app.WaitFor("Progresso salvo!");
    WaitForHome(app);
    EXPECT_EQ(app.App().Account().value().Email, kEmail);
    EXPECT_TRUE(Blocklist::IsBlocked("chato"));

    LogOut(app);
    app.WaitFor("Você saiu da conta. Escolha como quer entrar.");
    EXPECT_EQ(app.App().ChipsNow(), 0);
    EXPECT_FALSE(Blocklist::IsBlocked("chato"));

    app.Tap("Entrar com e-mail");
    // The wrong password comes first, to show that the same form can be filled in and sent again
    // after a refusal.
    SignIn("senha-errada");
    app.WaitFor("E-mail ou senha incorretos.");
    SignIn();
    app.WaitFor("Bem-vindo de volta!");
    EXPECT_TRUE(app.SeesExactly("12.345"));
    EXPECT_TRUE(app.App().MenuVisible());
}

TEST_F(SignInTest, AnAccountIsCreatedOnlyFromASoundForm) {
    app.StartAtEntry();
    app.Tap("Criar conta com e-mail");
    EXPECT_TRUE(app.SeesExactly("CRIAR CONTA") && app.Sees("Repita a senha"));
    app.Tap("Voltar");
    EXPECT_TRUE(app.Sees(kEntryQuestion));
    app.Tap("Entrar com e-mail");
    EXPECT_FALSE(app.Sees("Repita a senha"));
    app.Tap("Criar conta");
    // The rows hold e-mail, password, repetition and expected complaint. The first address has no
    // dot after the @. The second password has 7 characters but 14 bytes in UTF-8, so counting
    // bytes would wrongly let it pass the minimum of 8. The third has 8 characters with its final
    // space and differs from the repetition only by that space, so trimming before the comparison
    // would hide the difference.
    const std::array<const char*, 4> unsound[] = {
        {"ana@example", kPassword, kPassword, "Digite um e-mail válido."},
        {kEmail, "çãéíóúà", "çãéíóúà", "A senha precisa de pelo menos 8 caracteres."},
        {kEmail, "1234567 ", "1234567", "As duas senhas não são iguais."},
    };
    for (const auto& [email, password, repeated, complaint] : unsound) {
        FillForm(app, email, password, repeated);
        app.Tap("Criar conta");
        EXPECT_TRUE(app.Sees(complaint)) << complaint;
    }
    // All refusals above must come from the app itself, before a request is sent.
    EXPECT_TRUE(app.Server.Controls.CallsTo("auth").empty());

    // Holding the reply keeps the request pending while the back button is tapped. The form must
    // stay on its waiting text, and the account is still created once the reply is let through.
    app.Server.Controls.Hold("auth");
    FillForm(app, kEmail, kPassword, kPassword);
    app.Tap("Criar conta");
    app.Tap("Voltar");
    EXPECT_TRUE(app.Sees("Aguarde..."));
    app.Server.Controls.Restore("auth");
    app.WaitFor("Conta criada! Bem-vindo.");
    EXPECT_EQ(app.Player().email, kEmail);
}

TEST(SignInTestEmail, HasTheShapeOfAnAddress) {
    for (const char* good : {"a@b.c", "a.b@c.d.e", "a@@.b"}) EXPECT_TRUE(AccountPanel::IsEmail(good)) << good;
    for (const char* bad : {"", "@b.c", "a@.bc", "a.b@c", "a@b.c.", "a b@c.d", "ab.c"}) {
        EXPECT_FALSE(AccountPanel::IsEmail(bad)) << bad;
    }
}

TEST_F(SignInTest, NothingOfTheGuestReachesTheAccountSignedInto) {
    AddAna(777'000);
    app.StartAsGuest();
    Blocklist::Set({"chato"});
    OpenSignInForm(app);
    // Both replies are slowed before the refreshes are sent, so that the guest's data is still on
    // its way when the sign-in changes the account.
    app.Server.Controls.Delay("get_rewards", 3, 1);
    app.Server.Controls.Delay("account", 3, 1);
    app.App().RefreshHomeAsync();
    app.App().RefreshAccountAsync();

    SignIn();
    app.WaitFor("Bem-vindo de volta!");
    // The account is an optional filled in by a reply of its own, so it has to be present before
    // value() is called below.
    app.WaitUntil([&] { return app.App().Account().has_value(); });
    app.App().OpenRankings();  // no periodic refresh is to repair anything
    // Waiting 4 outlasts the delay of 3, so the guest's late replies have had time to arrive and
    // do damage before the checks.
    app.Wait(4);
    EXPECT_EQ(app.App().ChipsNow(), 777'000);
    EXPECT_EQ(app.App().Account().value().Email, kEmail);
    EXPECT_FALSE(Blocklist::IsBlocked("chato"));
    // The latest blocklist request must carry the id of the account signed into, not that of the
    // guest.
    EXPECT_EQ(app.Server.Controls.CallsTo("list_blocked").back().UserId, app.Player().id);
}

TEST_F(SignInTest, ASignInWhoseSocketFailsStillChangesTheAccount) {
    AllowWarning("Falha");
    AddAna(777'000);
    app.StartAsGuest();
    // Only the socket connection fails, and only once. The sign-in itself has succeeded by then,
    // so the app must show the new account's chips although it reports a failure.
    app.Server.Controls.Fail("connect", 500, "fora do ar", 1);
    OpenSignInForm(app);
    SignIn();
    app.WaitFor("Não foi possível agora.");
    app.Wait(1);
    EXPECT_EQ(app.App().ChipsNow(), 777'000);
}

TEST_F(SignInTest, ALateReplyDoesNotRefillASignedOutApp) {
    app.StartLinked();
    app.Server.Controls.Delay("get_rewards", 2);
    app.Server.Controls.Delay("account", 2);
    app.App().RefreshHomeAsync();
    LogOut(app);
    app.WaitFor(kEntryQuestion);
    // Longer than the delay of 2, so a reply to the refresh sent before logging out would have
    // arrived by now.
    app.Wait(3);
    EXPECT_EQ(app.App().ChipsNow(), 0);
    EXPECT_FALSE(app.App().Account());
}

TEST_F(SignInTest, AForgottenPasswordIsResetWithTheCode) {
    PokerClient& otherDevice = AddAna(777'000);
    app.StartAsGuest();
    OpenSignInForm(app);
    AskForResetCode(app, kEmail);
    // Asks for a second code, which is why the code is read from the server only after this
    // exchange.
    app.Tap("Pedir outro código");
    app.Tap("Enviar código");
    app.WaitFor("Enviamos um código para ana@example.com.");

    const std::string code = app.Server.Get<DevServer::PasswordReset>().CodeFor(kEmail);
    app.Type("Nova senha (mínimo 8 caracteres)", "senha-nova");
    app.Type("Repita a nova senha", "senha-nova");
    // The first try has six characters but includes a letter, so it fails on its form. The second
    // is well formed but wrong: it is 000000 unless that happens to be the real code, when 111111
    // is used. The right code must come last, because success ends the reset. Both new passwords
    // are typed only once, before the loop, so a refused code must not empty their fields.
    const std::pair<std::string, const char*> tries[] = {{"12a345", "O código tem 6 dígitos."},
                                                         {code == "000000" ? "111111" : "000000", "Código inválido"},
                                                         {code, "Senha trocada! Entre com a senha nova."}};
    for (const auto& [typed, answer] : tries) {
        app.Type("Código de 6 dígitos", typed);
        app.Tap("Trocar a senha");
        app.WaitFor(answer);
    }
    // The reset also ends sessions opened with the old password. The other device learns of it at
    // its next request, which throws and sets the flag.
    EXPECT_THROW(app.Await(otherDevice.GetProfileAsync()), Error);
    EXPECT_TRUE(otherDevice.SessionWasEnded);

    // Only the password is typed, so the form must still hold the e-mail used for the reset.
    app.Type("Senha (mínimo 8 caracteres)", "senha-nova");
    app.Tap("Entrar");
    app.WaitUntil([&] { return app.App().ChipsNow() == 777'000; });
}

TEST_F(SignInTest, AResetElsewhereEndsThisSessionWhetherTheAppRunsOrNot) {
    AllowWarning("Falha ao");
    AllowWarning("Reconexão falhou");
    PokerClient& otherDevice = app.AddPlayer();
    // Goes through the whole reset from another client. The new password equals the old one, so
    // SignIn() still works with its default afterwards, yet the reset must end the session all the
    // same.
    const auto resetElsewhere = [&] {
        app.Await(otherDevice.RequestPasswordResetAsync(kEmail));
        const std::string code = app.Server.Get<DevServer::PasswordReset>().CodeFor(kEmail);
        EXPECT_EQ(app.Await(otherDevice.ConfirmPasswordResetAsync(kEmail, code, kPassword)), std::nullopt);
    };
    app.StartLinked();
    resetElsewhere();
    app.WaitFor(kSessionEnded);

    app.Tap("Entrar com e-mail");
    SignIn();
    WaitForHome(app);
    app.Quit();
    // This time the app is closed, so it can only discover the ended session when it starts again
    // with what it had stored.
    resetElsewhere();
    app.Start();
    app.WaitFor(kSessionEnded);
}

TEST_F(SignInTest, ASessionEndClearsTheWayToTheEntryPage) {
    // Ways to open something over the home page. The last needs a lambda because OpenAccountPanel
    // takes arguments, which a plain member pointer could not supply.
    const std::function<void(AppRoot&)> openers[] = {
        &AppRoot::OpenDeletePanel,
        &AppRoot::OpenReferralPanel,
        &AppRoot::OpenFriends,
        [](AppRoot& root) { root.OpenAccountPanel(true, false); },
    };
    for (const auto& open : openers) {
        app.StartAsGuest();
        open(app.App());
        RevokeSession(app);
        EXPECT_TRUE(app.Sees(kSessionEnded));
        // Entering again as a guest proves that the entry page can be used, not merely that its
        // text is present.
        app.Tap("Jogar como convidado");
        WaitForHome(app);
    }
}

TEST_F(SignInTest, ASessionEndTakesThePlayerOffTheTable) {
    app.StartAsGuest();
    app.Tap("JOGAR");
    app.WaitFor("Reações");
    RevokeSession(app);
    EXPECT_TRUE(app.Sees(kSessionEnded));
    app.App().CanvasRoot().Hide();  // the entry page would cover a table that was left showing
    EXPECT_FALSE(app.Sees("Reações"));
    // The canvas must be shown again before the next tap, which needs the entry page.
    app.App().CanvasRoot().Show();

    app.Tap("Jogar como convidado");
    WaitForHome(app);
    EXPECT_TRUE(app.Sees("JOGAR"));
}

TEST_F(SignInTest, DeletionNeedsTheWordAndTheServerAndEndsAtTheAgeGate) {
    app.StartLinked();
    // The id is kept now because it is needed to look for the account on the server after
    // deletion.
    const std::string player = app.Player().id;
    OpenDeletion(app);
    // A full stop makes the word wrong, while the later attempt shows that case and surrounding
    // spaces are ignored.
    app.Type("Digite EXCLUIR", "excluir.");
    EXPECT_FALSE(app.Find("EXCLUIR DEFINITIVAMENTE").IsEnabled());

    app.Server.Controls.Fail("delete", 500, "fora do ar", 1);
    app.Type("Digite EXCLUIR", " Excluir ");
    app.Tap("EXCLUIR DEFINITIVAMENTE");
    app.WaitFor("Não foi possível agora.");
    // The stored consent must survive a refused deletion; local data is cleared only after the
    // server has agreed.
    EXPECT_EQ(Prefs().GetInt("legal_ok_v"), 1);

    app.Tap("EXCLUIR DEFINITIVAMENTE");
    app.WaitFor("Conta excluída. Os seus dados foram apagados.");
    EXPECT_FALSE(app.Server.Accounts.Find(player));
    EXPECT_FALSE(Prefs().HasKey("legal_ok_v") || Prefs().HasKey("legal_ok_at"));
    EXPECT_EQ(app.App().ChipsNow(), 0);

    AcceptAge(app);
    app.WaitFor(kEntryQuestion);
    // Deletion also ends the session, but the player must not be told that it ended unexpectedly.
    EXPECT_FALSE(app.Sees(kSessionEnded));
}

TEST_F(SignInTest, ProvidersAreOfferedOnlyWhereThereAreAny) {
    app.StartAtEntry();
    EXPECT_FALSE(app.Sees("Apple"));
    // The app is closed and started again around the registration, so the entry page is built once
    // without a provider and once with one.
    app.Quit();

    OfferProvider(SocialSignIn::Apple, "");
    app.Start();
    app.Tap("Entrar com a Apple");
    EXPECT_FALSE(app.Sees("cancelado"));
    OfferProvider(SocialSignIn::Apple, "maçã");
    app.Tap("Entrar com a Apple");
    app.WaitFor("Bem-vindo!");

    OfferProvider(SocialSignIn::Google, "g");
    app.App().OpenAccountPanel(true, false);
    app.Tap("Ligar conta Google");
    app.WaitFor("Conta ligada! Seu progresso está salvo.");
    EXPECT_EQ(app.Player().googleId, "g");
}

TEST_F(SignInTest, LinkingAppleExplainsAClash) {
    app.StartLinked();
    // Another player takes this Apple identity first, so the app's own attempt to link it must
    // clash.
    OfferProvider(SocialSignIn::Apple, "da Bia");
    app.Await(app.AddPlayer().LinkSocialAsync(SocialSignIn::Apple));
    app.Await(app.App().LinkAppleToCurrentAccount());
    EXPECT_TRUE(app.Sees("Essa Apple já está ligada a outra conta."));

    // With a different identity the same account can be linked, so the clash leaves nothing behind
    // that blocks a retry.
    OfferProvider(SocialSignIn::Apple, "da Ana");
    app.Await(app.App().LinkAppleToCurrentAccount());
    EXPECT_TRUE(app.App().Account().value().HasApple);
}

}  // namespace
}  // namespace Devaze::Testing
