#pragma once

#include <optional>

#include "net/records/PokerRecords.h"
#include "platform/gfx/Scene3D.h"
#include "support/ui/UiDriver.h"
#include "table/TableScene.h"

namespace Devaze::Testing {

/// The poker table alone, entered with a client that has no server. The states are written by hand.
class TableRig : public UiDriver {
public:
    /// The player's user id. The others are "p1", "p2" and so on, by seat.
    static constexpr const char* kMe = "me";

    TableRig();

    /// Built and entered on first use, so that art and settings can be put in place before.
    Game::TableScene& Table();
    /// As at another table.
    void Enter();
    /// Delivers a state as the client would, and lets that much time pass.
    void Show(const Net::TableViewDto& view, double seconds = 0);
    /// The latest state that the client delivered, by `Show` or from a server.
    const std::optional<Net::TableViewDto>& Latest() const { return _latest; }

    // These look at whichever poker table is alive, the app's too.

    static const Scene3D& Scene();
    /// The 3D object at the end of a path of names, each anywhere below the one before: "Seat1/Card0/Body".
    template <class T = Object3D>
    static const T& Object(std::string_view path) {
        return dynamic_cast<const T&>(FindObject(path));
    }
    /// The texts that show on the 3D table, or below one of its objects.
    static std::vector<std::string> TextsOn(std::string_view path = {});
    /// Where on the screen that seat's avatar is.
    static Vec2 AvatarAt(int seat);

    std::shared_ptr<Net::PokerClient> Client;

private:
    static const Object3D& FindObject(std::string_view path);

    Game::TableScene* _table = nullptr;
    std::optional<Net::TableViewDto> _latest;
    Subscription _watch;
};

/// Table states to start from, as the player in seat 0 sees them. The button is in the last seat.
namespace SampleTables {

/// Hold'em at 10/20 with the cards just dealt, and "p1" to act.
Net::TableViewDto Preflop(int players);
/// Later in that hand, with bets on the felt and some players out.
Net::TableViewDto Flop(int players);
/// The end of that hand: the player wins with a flush.
Net::TableViewDto Showdown(int players);

/// The same state with the player to act.
Net::TableViewDto MyTurn(Net::TableViewDto view);
Net::TableViewDto AsOmaha(Net::TableViewDto view);
/// As a running bounty tournament.
Net::TableViewDto AsTournament(Net::TableViewDto view);
/// As a fight against a campaign boss.
Net::TableViewDto AsChallenge(Net::TableViewDto view);
/// With a stranger in the player's seat.
Net::TableViewDto Watched(Net::TableViewDto view);

}  // namespace SampleTables
}  // namespace Devaze::Testing
