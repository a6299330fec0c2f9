#pragma once

#include <optional>
#include <string>

#include "devserver/Feature.h"
#include "net/records/StoreRecords.h"

namespace Devaze::DevServer {

struct Spending {
    bool boughtChips = false;
    int month = 0;  ///< that `cents` were spent in
    int64_t cents = 0;
};
BOOST_DESCRIBE_STRUCT(Spending, (), (boughtChips, month, cents))

/// The web store's purchase page. It takes no money: it signs the buyer in, credits the account and tells the app.
class Checkout final : public Feature {
public:
    explicit Checkout(Server& server);

private:
    /// The pass counts as a pack of its bonus chips.
    std::optional<StorePackDto> Find(const std::string& itemId) const;
    HttpResponse Page(const WebRequest& request, bool submitted);
    Account& SignIn(const WebRequest& request) const;
    /// Gives the chips credited, or throws a `Refusal` for the buyer to read.
    int Sell(Account& buyer, const StorePackDto& item);
    void CountSpending(Account& buyer, int cents);
    int BonusOn(const Account& buyer, const StorePackDto& pack);

    PerAccount<Spending> _spending{Host, "spending"};
};

}  // namespace Devaze::DevServer
