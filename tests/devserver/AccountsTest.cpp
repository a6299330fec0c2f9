/*
 * Checks accounts through the real client: signing in, linking logins, resetting a password, the
 * saved state and the limits of the wallet. The rig supplies a server, a client and a simulated
 * network; a test that needs other options starts a further server on that network, and the same
 * client then reaches the new one. Refusals are compared by the status that begins their text,
 * since that is what the app acts on.
 */
#include <gmock/gmock.h>

#include "devserver/account/PasswordReset.h"
#include "platform/core/Files.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace Devaze::DevServer {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const Login kEmail = Login::Email("ana@example.com", "senha-boa");

struct AccountsTest : testing::Test, Testing::ServerRig {
    // Gives "ok", or the status and message of the refusal. With create set, an unknown login
    // makes a new account; without it, the answer is 404.
    std::string Enter(const Login& login, bool create, const std::string& username = {}) {
        return EndOf(Client->AuthenticateAsync(login, create, username));
    }

    // The caller is Bia, not the owner of the address, because someone who has lost a password
    // cannot sign in to the account. The code alone has to prove the claim.
    bool Confirm(const std::string& code) {
        const PasswordResetRequestDto request{kEmail.Id, code, "senha-nova"};
        const std::string reply =
            Await(Client->RpcAsync(SignIn("Bia"), "confirm_password_reset", Json::Write(request)));
        return Json::Read<PasswordResetResultDto>(reply).ok;
    }

    // The reply is the same whether or not an account has this address; the difference shows in
    // the returned code, which is empty when there is no account. The capitals check that the
    // address is matched without regard to case.
    std::string RequestCode() {
        EXPECT_EQ(Host.Call(Host.Accounts.Create(), "request_password_reset", R"({"email":"ANA@example.com"})"),
                  R"({"ok":true,"error":""})");
        return Host.Get<PasswordReset>().CodeFor(kEmail.Id);
    }
};

TEST_F(AccountsTest, SignInRefusesWithTheStatusesThatTheAppReads) {
    EXPECT_TRUE(Await(Client->AuthenticateAsync(kEmail, true, "Ana"))->Created);
    // Asking to create a login that exists signs in to its account, provided the password is
    // right.
    EXPECT_FALSE(Await(Client->AuthenticateAsync(kEmail, true))->Created);

    EXPECT_EQ(Enter(Login::Email("ANA@example.com", kEmail.Password), false), "ok");
    EXPECT_THAT(Enter(Login::Email(kEmail.Id, "outra-senha"), false), StartsWith("401"));
    EXPECT_THAT(Enter(Login::Email(kEmail.Id, "outra-senha"), true), StartsWith("401"));
    EXPECT_THAT(Enter(Login::Email("bia@example.com", "senha-boa"), false), StartsWith("404"));
    // The password is checked before an account is made: five letters are too short, and in the
    // next line "bia" is no address.
    EXPECT_THAT(Enter(Login::Email("bia@example.com", "curta"), true), StartsWith("400"));
    EXPECT_THAT(Enter(Login::Email("bia", "senha-boa"), true), StartsWith("400"));
    EXPECT_THAT(Enter(Login::Device("unknown-device"), false), StartsWith("404"));
    // The name differs from "Ana" by case alone and still counts as taken.
    EXPECT_THAT(Enter(Login::Device("unknown-device"), true, "ana"), StartsWith("409"));
    // None of the refused calls may leave an account behind.
    EXPECT_EQ(Host.Accounts.All().size(), 1);

    Client = GameClient::Create("http", "127.0.0.1", kGamePort, "another key");
    EXPECT_THAT(Enter(kEmail, false), StartsWith("403"));
}

TEST_F(AccountsTest, AProviderTokenIsNotTakenOnTrust) {
    EXPECT_EQ(Enter(Login::Google("token"), true), "ok");
    // The rig's server accepts a made-up token, as its options are meant for tests. This one runs
    // with the default options and takes over the address, so the same call is now refused.
    const Server strict(Network, Options());
    EXPECT_THAT(Enter(Login::Google("token"), true), StartsWith("403"));
}

TEST_F(AccountsTest, ALoginBelongsToOneAccountWhichKeepsItsLast) {
    const auto ana = SignIn("Ana");
    const auto bia = SignIn("Bia");
    const Login device = Login::Device("device-of-Ana");
    // The device is Ana's sole login at this point; without it nobody could reach the account
    // again.
    EXPECT_THAT(EndOf(Client->UnlinkAsync(ana, device)), StartsWith("403"));
    Await(Client->LinkAsync(ana, kEmail));
    EXPECT_EQ(EndOf(Client->LinkAsync(bia, kEmail)), "409 That login is already in use.");
    EXPECT_EQ(EndOf(Client->LinkAsync(bia, device)), "409 Device is already in use.");
    EXPECT_THAT(EndOf(Client->UnlinkAsync(bia, device)), StartsWith("403"));

    // Allowed now, because the email login remains and still leads to the same user.
    Await(Client->UnlinkAsync(ana, device));
    EXPECT_THAT(Enter(device, false), StartsWith("404"));
    EXPECT_EQ(Await(Client->AuthenticateAsync(kEmail, false))->UserId, ana->UserId);

    Await(Client->DeleteAccountAsync(ana));
    // Deleting ends the open session as well as the logins.
    EXPECT_THAT(EndOf(Client->GetAccountAsync(ana)), StartsWith("401"));
    EXPECT_THAT(Enter(kEmail, false), StartsWith("404"));
}

TEST_F(AccountsTest, ARefreshTokenOpensNothingElse) {
    const auto session = SignIn("Ana");
    // Both tokens come from the same server, so it has to tell their kinds apart and not just
    // recognise its own.
    session->Token = session->RefreshToken;
    EXPECT_THAT(EndOf(Client->GetAccountAsync(session)), StartsWith("401"));
}

TEST_F(AccountsTest, AResetCodeIsPrintedWorksOnceAndRunsOut) {
    std::string console;
    Host.Printed.Add([&](const std::string& line) { console += line; });
    // No account has the address yet, so no code is made, though the reply says ok.
    EXPECT_EQ(RequestCode(), "");
    Enter(kEmail, true);

    std::string code = RequestCode();
    EXPECT_THAT(console, HasSubstr(code));
    // Five wrong guesses use the code up, and the right one is then refused too.
    for (int guess = 0; guess < 5; ++guess) EXPECT_FALSE(Confirm("wrong"));
    EXPECT_FALSE(Confirm(code));

    code = RequestCode();
    // A code is already dead once 15 x 60,000 ms = 15 minutes have passed.
    Host.SkipMs(15 * 60'000);
    EXPECT_FALSE(Confirm(code));

    code = RequestCode();
    EXPECT_TRUE(Confirm(code));
    // The code went with the successful reset; from here the new password is the one that opens
    // the account.
    EXPECT_FALSE(Confirm(code));
    EXPECT_THAT(Enter(kEmail, false), StartsWith("401"));
    EXPECT_EQ(Enter(Login::Email(kEmail.Id, "senha-nova"), false), "ok");
}

TEST_F(AccountsTest, TheStateFileIsWrittenBeforeTheAnswerAndHoldsNoSecret) {
    const Testing::TempFolder folder;
    const Server first(Network, Options::ForTests(folder / "state.json"));
    const auto session = SignIn("Ana");
    Await(Client->LinkAsync(session, kEmail));

    // Read while the first server is still running, so nothing written at shutdown can hide a late
    // save.
    const std::string stored = Files::Read(folder / "state.json").value_or("");
    for (const std::string& secret :
         {kEmail.Password, session->Token, session->RefreshToken, std::string("device-of")}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
    // Starts from the file alone while the first server has not shut down, as after a crash. The
    // old session must still work, though the file does not contain its token.
    const Server afterCrash(Network, Options::ForTests(folder / "state.json"));
    EXPECT_EQ(Await(Client->GetAccountAsync(session)).Email, kEmail.Id);
    EXPECT_EQ(Enter(kEmail, false), "ok");
}

TEST_F(AccountsTest, ADamagedStateFileIsLeftAlone) {
    const Testing::TempFolder folder;
    // The first text breaks off in the middle; the second is valid JSON with a number where "chat"
    // needs something else.
    for (const char* damaged : {R"({"accounts":{"a)", R"({"chat":7})"}) {
        Files::WriteAtomically(folder / "state.json", damaged);
        EXPECT_THROW(Server(Options::ForTests(folder / "state.json")), Error);
        // The file has to stay byte for byte as it was, so that its accounts can still be rescued
        // by hand.
        EXPECT_EQ(Files::Read(folder / "state.json"), damaged);
    }
}

TEST_F(AccountsTest, TheWalletNeitherGoesNegativeNorOverflows) {
    Account account{.chips = 10};
    EXPECT_THROW(account.Debit(11), Refusal);
    // A negative debit would add chips, so it is refused like one that exceeds the balance.
    EXPECT_THROW(account.Debit(-1), Refusal);
    account.Debit(10);
    // A negative credit is ignored and does not throw; the balance stays at 0.
    account.Credit(-5);
    EXPECT_EQ(account.chips, 0);
    account.Credit(INT64_MAX);
    // The sum does not fit the balance, so it stops at the largest value instead of wrapping
    // round.
    EXPECT_EQ(account.chips, INT32_MAX);
}

}  // namespace
}  // namespace Devaze::DevServer
