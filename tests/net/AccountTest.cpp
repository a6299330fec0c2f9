/*
 * Checks how a guest links, leaves, recovers and switches accounts through the client, by e-mail,
 * by social sign-in and by password reset. The shared fixture starts with a guest whose id is kept
 * as me, and supplies the server, the stored preferences, the wire and the recorded events.
 * Account operations return nothing on success and otherwise the sentence to show the player, so
 * most checks compare that result. The tests then look at the user id and the preferences to see
 * whether the device really changed hands.
 */
#include "devserver/account/PasswordReset.h"
#include "net/ClientFixture.h"
#include "net/SocialSignIn.h"
#include "platform/link/GameClient.h"
#include "support/FakeProvider.h"

namespace Devaze::Net {
namespace {

using Testing::FakeProvider;

using AccountTest = GuestFixture;

constexpr const char* kEmail = "ana@example.com";
// The leading space belongs to the password: e-mails are trimmed before they are sent, passwords
// are not.
constexpr const char* kPassword = " segredo123";
constexpr const char* kTryLater = "Não foi possível agora. Tente de novo em instantes.";
constexpr const char* kCheckConnection = "Não foi possível agora. Verifique a conexão e tente de novo.";

TEST_F(AccountTest, ALinkedEmailLeadsBackToTheSameAccount) {
    EXPECT_EQ(Await(client->GetAccountInfoAsync()).Label(), "Convidado");
    // The spaces and the tab around the address must not become part of the login, as the later
    // logins without them show.
    EXPECT_EQ(Await(client->LinkEmailAsync(" ana@example.com\t", kPassword)), std::nullopt);
    EXPECT_EQ(prefs.GetString(PokerClient::LinkedKey), "1");
    EXPECT_EQ(Await(client->LogoutAsync()), std::nullopt);

    // The same password without its leading space is a wrong one.
    EXPECT_EQ(Await(client->LoginEmailAsync(kEmail, "segredo123")), "E-mail ou senha incorretos.");
    EXPECT_EQ(Await(client->LoginEmailAsync("bia@example.com", kPassword)), "Não existe uma conta com esse login.");
    EXPECT_EQ(Await(client->RegisterEmailAsync(kEmail, "outra senha")),
              "Esse e-mail já tem conta. Volte e toque em \"Entrar com e-mail\".");
    // Registering with an address that exists and its right password signs in to that account.
    // CreatedAccount stays false, because nothing new was made.
    EXPECT_EQ(Await(client->RegisterEmailAsync(kEmail, kPassword)), std::nullopt);
    EXPECT_FALSE(client->CreatedAccount);

    // A new client on the same preferences must find its way back to the linked account without
    // asking for the login.
    Restart();
    EXPECT_TRUE(Await(ConnectAsync(*client)));
    EXPECT_EQ(client->UserId(), me);
    EXPECT_EQ(Await(client->GetAccountInfoAsync()).Label(), kEmail);
}

TEST_F(AccountTest, ASwitchTakesEffectOnlyOnceTheDeviceIsLinked) {
    SitAtTable();
    const std::string identity = prefs.GetString("device_id");
    // Refuses the linking of the device once, after the account itself was made. The client must
    // then stay with the old user and the old device identity.
    controls.Fail("link", 409, "device taken", 1);
    EXPECT_EQ(Await(client->RegisterEmailAsync(kEmail, kPassword)), "Este aparelho já está ligado a outra conta.");
    EXPECT_EQ(client->UserId(), me);
    EXPECT_EQ(prefs.GetString("device_id"), identity);

    // The account exists since the attempt above, so this is a login and no second registration.
    // The linking now succeeds and the switch goes through.
    EXPECT_EQ(Await(client->LoginEmailAsync(kEmail, kPassword)), std::nullopt);
    // Gives the old socket time to report its closing, which must not reach the listeners.
    RunFor(1);
    EXPECT_NE(client->UserId(), me);
    EXPECT_FALSE(client->HasActiveMatch());
    EXPECT_THAT(statuses, IsEmpty()) << "the replaced socket closes unnoticed";
}

TEST_F(AccountTest, SocialSignInNeedsAProviderAndItsToken) {
    // Neither registration helps here: the iOS provider is not available, and "Google" with a
    // capital does not answer to "google".
    SocialSignIn::Register(std::make_shared<AppleSignInIos>());
    SocialSignIn::Register(std::make_shared<FakeProvider>("Google", "g-token"));
    wire.Requests.clear();
    for (const auto& attempt : {client->LinkSocialAsync("google"), client->EnterWithAppleAsync()}) {
        EXPECT_EQ(Await(attempt), "Este login ainda não está disponível neste aparelho.");
    }
    SocialSignIn::Register(std::make_shared<FakeProvider>("apple", ""));
    EXPECT_EQ(Await(client->LoginSocialAsync("apple")), "Login cancelado.");
    // Missing providers and an empty token are settled on the device, before a request is made.
    EXPECT_THAT(wire.Requests, IsEmpty());

    SocialSignIn::Register(std::make_shared<FakeProvider>("google", "g-token"));
    // Registering a name again replaces its provider, so the one with the empty token is gone.
    SocialSignIn::Register(std::make_shared<FakeProvider>("apple", "a-token"));
    EXPECT_EQ(Await(client->LinkSocialAsync("google")), std::nullopt);
    // A login does not create an account. EnterWithAppleAsync, one line further, succeeds with the
    // same token.
    EXPECT_EQ(Await(client->LoginSocialAsync("apple")), "Não existe uma conta com esse login.");
    EXPECT_EQ(Await(client->EnterWithAppleAsync()), std::nullopt);
    EXPECT_EQ(Await(client->GetAccountInfoAsync()).Label(), "Conta Apple");
    EXPECT_EQ(Await(client->LoginSocialAsync("google")), std::nullopt);
    EXPECT_EQ(Await(client->GetAccountInfoAsync()).Label(), "Conta Google");
    // Google was linked to the guest's account, so its login has to lead back there, whatever the
    // Apple entry did in between.
    EXPECT_EQ(client->UserId(), me);
}

TEST_F(AccountTest, APasswordResetOnOneDeviceSignsTheOtherOut) {
    Await(client->LinkEmailAsync(kEmail, kPassword));
    PrefStore otherPrefs;
    // A second device: a client with preferences of its own, signed in as a separate guest on the
    // same server.
    const auto other = std::make_shared<PokerClient>(otherPrefs);
    Await(ConnectAsync(*other));
    Await(other->StartGuestAsync());

    EXPECT_EQ(Await(other->RequestPasswordResetAsync(" ana@example.com ")), std::nullopt);
    const std::string code = server.Get<DevServer::PasswordReset>().CodeFor(kEmail);
    // The space before the code is trimmed away, while the one at the end of the new password is
    // kept, as the payload below shows.
    EXPECT_EQ(Await(other->ConfirmPasswordResetAsync(kEmail, " " + code, "nova senha ")), std::nullopt);
    EXPECT_EQ(LastPayload("confirm_password_reset"),
              R"({"email":"ana@example.com","code":")" + code + R"(","password":"nova senha "})");

    // The first device learns of the reset from its next request, which fails and ends its
    // session.
    EXPECT_NE(FailureOf(client->GetChipsAsync()), "no failure");
    EXPECT_THAT(events, ElementsAre("session ended"));
    // The confirmation also signs in the device that made it, so an account is saved there.
    EXPECT_TRUE(PokerClient::HasSavedAccount(otherPrefs));
}

TEST_F(AccountTest, FailuresBecomeSentences) {
    // An error text from the server passes through as it is. A refusal without a text and an empty
    // reply both become the general sentence.
    const std::pair<const char*, const char*> replies[] = {
        {R"({"error":"Código vencido"})", "Código vencido"}, {R"({"ok":false})", kTryLater}, {"null", kTryLater}};
    for (const auto& [reply, sentence] : replies) {
        controls.Replace("request_password_reset", reply);
        EXPECT_EQ(Await(client->RequestPasswordResetAsync(kEmail)), sentence);
    }

    Testing::ExpectWarning("Falha na redefinição de senha: ");
    Testing::ExpectWarning("Falha na operação de conta: ");
    wire.SetCondition(MemoryWire::Condition::Unreachable);
    EXPECT_EQ(Await(client->ConfirmPasswordResetAsync(kEmail, "123456", kPassword)), kCheckConnection);
    EXPECT_EQ(Await(client->LinkEmailAsync(kEmail, kPassword)), kCheckConnection);
    // A link that did not get through must not leave the account marked as linked.
    EXPECT_EQ(prefs.GetString(PokerClient::LinkedKey), "0");
    // The failures above were logged, so this makes sure that neither a part of the password nor
    // the device identity or the server key went along.
    for (const std::string& secret :
         {std::string("segredo"), prefs.GetString("device_id"), server.Settings.ServerKey}) {
        EXPECT_THAT(Testing::LoggedLines(), testing::Each(testing::Not(HasSubstr(secret))));
    }
}

TEST_F(AccountTest, TheServersOwnWordsShowOnlyForAShortRateLimit) {
    // Builds 199 characters that take two bytes each in UTF-8, 398 bytes in all.
    std::string longest;
    while (longest.size() < 2 * 199) longest += "ã";
    const std::string tooMany = "Muitas tentativas. Aguarde alguns minutos.";
    // The 398 bytes still pass, so the limit counts characters and not bytes. One more character
    // makes 200 and brings the general sentence.
    EXPECT_EQ(PokerClient::FriendlyAuthError({429, longest}), longest);
    EXPECT_EQ(PokerClient::FriendlyAuthError({429, longest + "."}), tooMany);
    EXPECT_EQ(PokerClient::FriendlyAuthError({429, ""}), tooMany);
    EXPECT_EQ(PokerClient::FriendlyAuthError({409, "taken"}), "Esse login já está em uso em outra conta.");
    // For codes other than 429 the server's own text is dropped, even a short one.
    EXPECT_EQ(PokerClient::FriendlyAuthError({403, "banned"}), kTryLater);
}

}  // namespace
}  // namespace Devaze::Net
