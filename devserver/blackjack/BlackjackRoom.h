#pragma once

#include "devserver/Feature.h"
#include "devserver/blackjack/BlackjackRig.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// Blackjack's lists in the lobby, and the ways into its cash tables and tournaments.
class BlackjackRoom final : public Feature {
public:
    explicit BlackjackRoom(Server& server);

    BlackjackRig Rig;

private:
    void List(TierListDto& lobby) const;
    /// The table of that offer at which the player sits already, or one with room, or a new one.
    template <class Table, class Offer>
    QuickJoinDto Find(const Account& caller, const Offer* offer, int Offer::* price);
};

}  // namespace Devaze::DevServer
