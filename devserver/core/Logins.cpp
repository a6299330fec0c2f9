/*
 * Turns each credential into a Key, the form accounts store, and finds the account it opens by
 * scanning them all. Authenticate then opens a session for that owner or creates an account, while
 * Link and Unlink change the logins of an account already known. The checks here come before the
 * first change to an account, so a refusal by them leaves it as it was.
 */
#include "devserver/core/Logins.h"

#include <algorithm>

#include "devserver/Server.h"
#include "devserver/core/Secrets.h"

namespace Devaze::DevServer::Logins {
namespace {

using Protocol::Credentials;

constexpr int kMinDeviceIdLength = 10;
constexpr int kMaxEmailLength = 254;

/// A login in the form that an account stores it in.
struct Key {
    std::string Account::* field;  ///< null for a device, of which an account has several
    std::string value;

    bool IsEmail() const { return field == &Account::email; }
    bool Opens(const Account& account) const {
        // A null field means a device, looked up in the account's list; otherwise the one named
        // member must be equal.
        return field ? account.*field == value : std::ranges::count(account.devices, value) > 0;
    }
};

bool LooksLikeEmail(const std::string& email) {
    const size_t at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at + 2) != std::string::npos &&
           !Text::Contains(email, " ") && Text::Length(email) <= kMaxEmailLength;
}

Key KeyOf(const Server& server, const Credentials& login) {
    if (login.kind == "device") {
        if (Text::Length(login.id) < kMinDeviceIdLength) throw Refusal("Invalid device id.");
        // Devices are stored as digests, so the id must be hashed before it can be compared or
        // attached.
        return {nullptr, Secrets::Digest(login.id)};
    }
    if (login.kind == "email") {
        if (!LooksLikeEmail(login.id)) throw Refusal("Invalid e-mail address.");
        // Lower case makes differently typed forms of one address find the same account.
        return {&Account::email, Text::Lower(login.id)};
    }
    if (login.kind != "google" && login.kind != "apple") throw Refusal("Unknown kind of login.");
    if (!server.Settings.TrustProviderTokens) throw Refusal("This server cannot verify that provider.", 403);
    if (login.id.empty()) throw Refusal("Invalid provider token.", 401);
    return {login.kind == "google" ? &Account::googleId : &Account::appleId, login.id};
}

Account* OwnerOf(Server& server, const Key& key) {
    for (auto& [id, account] : server.Accounts.All()) {
        if (key.Opens(account)) return &account;
    }
    return nullptr;
}

// Must run before Attach, which reads the password without asking whether there is one. A missing
// password counts as empty and is refused for an e-mail; other kinds need none.
void CheckNewPassword(const Key& key, const Credentials& login) {
    if (key.IsEmail() && Text::Length(login.password.value_or("")) < kMinPasswordLength) {
        throw Refusal("The password is too short.");
    }
}

void Attach(const Server& server, Account& account, const Key& key, const Credentials& login) {
    if (key.IsEmail()) account.passwordHash = Secrets::HashPassword(*login.password, server.Settings.PasswordRounds);
    // A named field holds one login, so linking another e-mail replaces the first. Devices add up,
    // each stored once.
    if (key.field) {
        account.*key.field = key.value;
    } else if (!key.Opens(account)) {
        account.devices.push_back(key.value);
    }
}

int CountLogins(const Account& account) {
    return Count(account.devices) + !account.email.empty() + !account.googleId.empty() + !account.appleId.empty();
}

}  // namespace

Protocol::Grant Authenticate(Server& server, const Protocol::AuthRequest& request) {
    const Key key = KeyOf(server, request.login);
    if (Account* owner = OwnerOf(server, key)) {
        if (key.IsEmail() && !Secrets::PasswordMatches(request.login.password.value_or(""), owner->passwordHash)) {
            throw Refusal("Invalid credentials.", 401);
        }
        return server.Sessions.Open(*owner);
    }

    if (!request.create) throw Refusal("No account has that login.", 404);
    CheckNewPassword(key, request.login);
    Account& account = server.Accounts.Create(request.username.value_or(""));
    Attach(server, account, key, request.login);
    Protocol::Grant grant = server.Sessions.Open(account);
    grant.created = true;
    return grant;
}

void Link(Server& server, Account& account, const Credentials& login) {
    const Key key = KeyOf(server, login);
    CheckNewPassword(key, login);
    // An owner equal to the account itself is let through, so linking the same e-mail again sets a
    // new password.
    if (const Account* owner = OwnerOf(server, key); owner && owner != &account) {
        throw Refusal(key.field ? "That login is already in use." : "Device is already in use.", 409);
    }
    Attach(server, account, key, login);
}

void Unlink(Server& server, Account& account, const Credentials& login) {
    const Key key = KeyOf(server, login);
    // The last login stays, or nothing would open the account again. With one device and an e-mail
    // the count is 2, so either can go, but not both.
    if (!key.Opens(account) || CountLogins(account) == 1) throw Refusal("That login cannot be unlinked.", 403);
    if (key.IsEmail()) account.passwordHash.clear();
    if (key.field) {
        (account.*key.field).clear();
    } else {
        std::erase(account.devices, key.value);
    }
}

}  // namespace Devaze::DevServer::Logins
