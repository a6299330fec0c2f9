#pragma once

#include <string>

#include "devserver/Feature.h"
#include "devserver/social/Requests.h"
#include "net/records/SocialRecords.h"

namespace Devaze::DevServer {

class CashTable;

/// Opens cash tables with a code, and finds them by it. `Match` checks the code of whoever comes.
class PrivateTables final : public Feature {
public:
    explicit PrivateTables(Server& server);

private:
    struct CreateRequest {
        std::string tier;
        bool bots = false;
        BOOST_DESCRIBE_CLASS(CreateRequest, (), (tier, bots), (), ())
    };

    PrivateTableDto Create(Account& caller, const CreateRequest& request) const;
    PrivateTableDto LookUp(Account& caller, const CodeRequest& request) const;
    const CashTable* Find(const std::string& code) const;
};

}  // namespace Devaze::DevServer
