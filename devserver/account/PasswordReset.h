#pragma once

#include <map>
#include <string>

#include "devserver/Feature.h"
#include "net/records/AccountRecords.h"

namespace Devaze::DevServer {

/// A new password by a code, which is printed on the console in place of being mailed. It signs every device out.
class PasswordReset final : public Feature {
public:
    explicit PasswordReset(Server& server);

    /// For tests: the code last sent to that address, or empty.
    std::string CodeFor(const std::string& email) const;

private:
    struct Ticket {
        std::string code;
        int64_t expiresMs = 0;
        int triesLeft = 0;
    };

    PasswordResetResultDto Request(Account& caller, const PasswordResetRequestDto& request);
    PasswordResetResultDto Confirm(Account& caller, const PasswordResetRequestDto& request);
    bool Redeem(const Account& account, const std::string& code);

    std::map<std::string, Ticket> _tickets;  ///< by user id
};

}  // namespace Devaze::DevServer
