/*
 * Changes a forgotten password in two calls. `Request` stores a ticket for the account and prints
 * its code, and `Confirm` redeems that ticket before it replaces the password. Tickets live only
 * in memory, so a restart drops them.
 */
#include "devserver/account/PasswordReset.h"

#include <fmt/core.h>

#include "devserver/core/Logins.h"
#include "devserver/core/Secrets.h"
#include "platform/core/Random.h"

namespace Devaze::DevServer {
namespace {

constexpr int64_t kCodeLifeMs = 15 * 60'000;
constexpr int kTries = 5;

std::string NewCode() {
    // The remainder keeps at most six digits and the format pads them: 0xf4265 is 1,000,037, which
    // leaves 37 and gives "000037".
    return fmt::format("{:06}", std::stoull(Random::SecureHex(8), nullptr, 16) % 1'000'000);
}

}  // namespace

PasswordReset::PasswordReset(Server& server) : Feature(server) {
    Serve("request_password_reset", &PasswordReset::Request);
    Serve("confirm_password_reset", &PasswordReset::Confirm);
}

std::string PasswordReset::CodeFor(const std::string& email) const {
    const Account* account = Host.Accounts.FindByEmail(email);
    return account && _tickets.contains(account->id) ? _tickets.at(account->id).code : "";
}

PasswordResetResultDto PasswordReset::Request(Account&, const PasswordResetRequestDto& request) {
    // The answer is the same either way, so that it tells nobody which addresses have an account.
    if (const Account* account = Host.Accounts.FindByEmail(request.email)) {
        // A new request overwrites the earlier ticket, so the old code stops working and the tries
        // start again at five.
        const Ticket& ticket = _tickets[account->id] = {NewCode(), Host.NowMs() + kCodeLifeMs, kTries};
        Host.Printed.Raise("Password reset code for " + account->email + ": " + ticket.code);
    }
    return {.ok = true};
}

PasswordResetResultDto PasswordReset::Confirm(Account&, const PasswordResetRequestDto& request) {
    // Checked before `Redeem`, so a password that is too short costs no try.
    if (Text::Length(request.password) < Logins::kMinPasswordLength) {
        return {.error = "A senha precisa de pelo menos 8 caracteres."};
    }
    Account* account = Host.Accounts.FindByEmail(request.email);
    if (!account || !Redeem(*account, request.code)) return {.error = "Código inválido ou vencido."};

    account->passwordHash = Secrets::HashPassword(request.password, Host.Settings.PasswordRounds);
    account->devices.clear();
    Host.Sessions.Revoke(account->id);
    return {.ok = true};
}

bool PasswordReset::Redeem(const Account& account, const std::string& code) {
    const auto found = _tickets.find(account.id);
    if (found == _tickets.end()) return false;
    Ticket& ticket = found->second;
    const bool good = Host.NowMs() < ticket.expiresMs && Secrets::Same(ticket.code, code);
    // A good code is erased at once and works a single time. A wrong or expired one costs a try,
    // and the fifth failure brings `triesLeft` to 0 and removes the ticket.
    if (good || --ticket.triesLeft == 0) _tickets.erase(found);
    return good;
}

}  // namespace Devaze::DevServer
