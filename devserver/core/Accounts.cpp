/*
 * Holds the players' accounts and their wallets in one saved map keyed by id. Lookups hand out
 * pointers and references into that map, which end when `Delete` erases the entry. `Create`,
 * `Delete` and `Touch` raise events through which other features follow an account, each at a
 * moment when the account is in the map.
 */
#include "devserver/core/Accounts.h"

#include <algorithm>
#include <limits>

#include "devserver/Server.h"
#include "platform/core/JsonRecord.h"

namespace Devaze::Platform::Json::Detail {

JSON_RECORD(DevServer::Account, id, username, name, avatar, frame, title, xp, chips, createdMs, lastSeenMs, email,
            passwordHash, googleId, appleId, devices);

}  // namespace Devaze::Platform::Json::Detail

namespace Devaze::DevServer {
namespace {

constexpr int kMaxUsernameLength = 64;
constexpr int64_t kSeenStepMs = 60'000;

Account* FindWith(std::map<std::string, Account>& accounts, std::string Account::* field, const std::string& value) {
    for (auto& [id, account] : accounts) {
        // An empty value matches nothing; otherwise a search for an empty email would find the
        // first account that has none. The scan visits every account until one fits.
        if (!value.empty() && Text::EqualsIgnoreCase(account.*field, value)) return &account;
    }
    return nullptr;
}

}  // namespace

void Account::Debit(int64_t amount) {
    if (amount < 0) throw Refusal("valor inválido");
    if (amount > chips) throw Refusal("fichas insuficientes");
    // The checks above keep the amount between 0 and `chips`, so the cast loses nothing and the
    // wallet cannot go below zero.
    chips -= static_cast<int>(amount);
}

void Account::Credit(int64_t amount) {
    // Computed in 64 bits so that the limit itself cannot overflow. With 2,147,483,600 chips the
    // room is 47, and a credit of 100 adds 47.
    const int64_t room = int64_t{std::numeric_limits<int>::max()} - chips;
    chips = static_cast<int>(chips + std::clamp<int64_t>(amount, 0, room));
}

AccountBook::AccountBook(Server& server) : _server(server), _accounts(server.State, "accounts") {}

Account* AccountBook::Find(const std::string& userId) {
    const auto found = _accounts->find(userId);
    return found == _accounts->end() ? nullptr : &found->second;
}

Account* AccountBook::FindByUsername(const std::string& username) {
    return FindWith(*_accounts, &Account::username, username);
}

Account* AccountBook::FindByEmail(const std::string& email) {
    return FindWith(*_accounts, &Account::email, Text::Trim(email));
}

Account& AccountBook::Get(const std::string& userId) {
    Account* account = Find(userId);
    if (!account) throw Refusal("jogador não encontrado", 404);
    return *account;
}

Account& AccountBook::Create(std::string username) {
    if (Text::Length(username) > kMaxUsernameLength) throw Refusal("Username is too long.");
    // An empty name finds nothing here and goes on to the loop, which draws names until one is
    // free.
    if (FindByUsername(username)) throw Refusal("Username is already in use.", 409);
    while (username.empty() || FindByUsername(username)) username = "Jogador" + _server.Dice.Code(6, "0123456789");

    // Faces are painted from the id, so a seeded server makes the same pictures in every run.
    std::string id;
    while (id.empty() || Find(id)) id = _server.Dice.Code(24, "0123456789abcdef");

    const int64_t now = _server.NowMs();
    Account& account = (*_accounts)[id] = {.id = id,
                                           .username = username,
                                           .name = username,
                                           .chips = _server.Settings.StartingChips,
                                           .createdMs = now,
                                           .lastSeenMs = now};
    // Raised after the account is stored, so a listener can already find it by id.
    Created.Raise(account);
    return account;
}

void AccountBook::Delete(Account& account) {
    // Copied because `account` lives in the map and is gone after the erase. That comes last,
    // since the listeners of `Deleting` still receive the account.
    const std::string id = account.id;
    _server.Matches.Evict(id);
    _server.Sessions.Revoke(id);
    Deleting.Raise(account);
    _accounts->erase(id);
}

void AccountBook::Touch(Account& account) {
    const int64_t awayMs = _server.NowMs() - account.lastSeenMs;
    // A short absence leaves `lastSeenMs` alone, so short gaps add up: with calls 40 seconds
    // apart, the first is ignored and the second reports 80,000 ms.
    if (awayMs < kSeenStepMs) return;
    account.lastSeenMs += awayMs;
    SeenAgain.Raise(account, awayMs);
}

}  // namespace Devaze::DevServer
