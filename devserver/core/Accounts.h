#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/core/StateFile.h"

namespace Devaze::DevServer {

/// What every feature knows of a player. A reference stays good until the account is deleted: keep the id instead.
struct Account {
    std::string id;
    std::string username;
    std::string name;  ///< as other players see it; the username at first
    int avatar = 0;
    std::string frame;
    std::string title;
    int xp = 0;
    int chips = 0;  ///< the one wallet: change it through `Debit` and `Credit`
    int64_t createdMs = 0;
    int64_t lastSeenMs = 0;  ///< to the minute

    std::string email;
    std::string passwordHash;
    std::string googleId;
    std::string appleId;
    std::vector<std::string> devices;  ///< digests of the device ids

    /// Refuses with "fichas insuficientes" when the wallet is short, and refuses a negative amount.
    void Debit(int64_t amount);
    /// Stops at the largest amount that the app can show. A negative amount adds nothing.
    void Credit(int64_t amount);

    bool IsGuest() const { return email.empty() && googleId.empty() && appleId.empty(); }
};

class AccountBook {
public:
    explicit AccountBook(Server& server);

    /// Null for an unknown id, such as a bot's.
    Account* Find(const std::string& userId);
    Account* FindByUsername(const std::string& username);
    /// Ignores case and surrounding space.
    Account* FindByEmail(const std::string& email);
    /// Refuses an unknown id.
    Account& Get(const std::string& userId);
    /// By id.
    std::map<std::string, Account>& All() { return *_accounts; }

    /// An account with the starting chips and no login yet. An empty username gets a generated one.
    Account& Create(std::string username = {});
    /// Takes the player out of every match, ends the sessions and forgets the account.
    void Delete(Account& account);
    /// Notes that the player is here now.
    void Touch(Account& account);

    Event<Account&> Created;
    /// Raised while the account still exists.
    Event<Account&> Deleting;
    /// With the milliseconds since the player was last seen, when that is a minute or more.
    Event<Account&, int64_t> SeenAgain;

private:
    Server& _server;
    Saved<std::map<std::string, Account>> _accounts;
};

}  // namespace Devaze::DevServer
