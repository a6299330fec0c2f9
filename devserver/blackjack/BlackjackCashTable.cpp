/*
 * Plays blackjack for wallet chips at a table that opens its betting when the first person sits
 * down. Joining seats that person and adds bots; from then on the base class drives the rounds and
 * calls back here for chips, payments and the change between rounds. A seat with cards outlives
 * its player until the round is over.
 */
#include "devserver/blackjack/BlackjackCashTable.h"

#include <algorithm>

#include "devserver/Server.h"

namespace Devaze::DevServer {

BlackjackCashTable::BlackjackCashTable(Server& server, BlackjackRig& rig, const BjTierDto& tier)
    : BlackjackTable(server, {.Played = Game::Blackjack, .Name = "Blackjack " + tier.name}, rig),
      OfferId(tier.id),
      _bots(rig.Bots) {
    MinBet = tier.minBet;
    MaxBet = tier.maxBet;
}

void BlackjackCashTable::OnJoin(Account& player, const Metadata&) {
    // A player who returns while the old hand still stands gets that seat back before room or
    // chips are checked.
    if (BlackjackPlace* kept = PlaceOf(player.id)) {
        kept->Left = false;
        return;
    }
    if (!HasRoom()) throw Refusal("mesa cheia");
    if (player.chips < MinBet) throw Refusal("fichas insuficientes");
    SeatPerson(player);
    if (Now != Phase::Lobby) return;

    for (int bot = 0; bot < BotsWanted() && HasRoom(); ++bot) SeatBot();
    StartBetting();
}

void BlackjackCashTable::OnLeave(Account& player) {
    BlackjackPlace& seat = *PlaceOf(player.id);
    // Betting 0 refunds the bet while the seat still exists. After the deal the stake stays in
    // play, and the seat with it.
    if (Now == Phase::Betting) Bet(seat, 0);
    seat.Left = true;
    std::erase_if(Seats, [](const BlackjackPlace& each) { return each.Left && each.hands.empty(); });
}

void BlackjackCashTable::OnEnd() {
    for (BlackjackPlace& seat : Seats) {
        // What doubling, splitting and insurance cost is part of staked, so it comes back too.
        if (seat.state == "playing") Pay(seat, seat.staked);
    }
}

int BlackjackCashTable::BotsWanted() const {
    return Host.Bots.Fresh ? kSeats : _bots;
}

int BlackjackCashTable::ChipsOf(const BlackjackPlace& seat) const {
    const Account* player = Host.Accounts.Find(seat.userId);
    return player ? player->chips : MaxBet;  // a bot never runs out
}

void BlackjackCashTable::Pay(BlackjackPlace& seat, int amount) {
    Account* player = Host.Accounts.Find(seat.userId);
    if (player) amount < 0 ? player->Debit(-amount) : player->Credit(amount);
}

void BlackjackCashTable::OnRoundOver() {
    // Has to precede StartBetting, which would put departed players into the betting again.
    std::erase_if(Seats, [](const BlackjackPlace& seat) { return seat.Left; });
    if (Host.Bots.Fresh) {
        std::erase_if(Seats, [](const BlackjackPlace& seat) { return seat.isBot; });
        while (HasRoom()) SeatBot();
    }
    StartBetting();
}

BjTableDto BlackjackCashTable::TableFor(const std::string& userId) const {
    BjTableDto view = BlackjackTable::TableFor(userId);
    view.tierId = OfferId;
    return view;
}

}  // namespace Devaze::DevServer
