#pragma once

#include <cstdint>

#include "devserver/Feature.h"
#include "net/records/StoreRecords.h"

namespace Devaze::DevServer {

struct OfferRound {
    int number = 0;  ///< how many events have begun
    int64_t startsAt = 0;
    int64_t endsAt = 0;
};
BOOST_DESCRIBE_STRUCT(OfferRound, (), (number, startsAt, endsAt))

/// Special offers: one event after another, each adding a bonus to one pack until the end of its third day.
class OfferEvents final : public Feature {
public:
    explicit OfferEvents(Server& server);

    /// Its id is empty when there is none.
    SpecialOfferData Current();

    /// An offer opens by itself over the home page, so there is none until someone asks.
    bool Running = false;

private:
    Saved<OfferRound> _round{Host.State, "offerRound"};
};

}  // namespace Devaze::DevServer
