/*
 * Runs a tournament through its three stages. Players pay as they join the lobby, and the tick
 * starts the game once it is due or full, with bots in the free seats. From then on the base table
 * deals, and the end of each hand sends out those without chips or holds their seat for a rebuy.
 * Every seat has an entry in `_entries`, where place 0 means still in the game; `Place` fills
 * places from the bottom up and pays at once. When the tournament is decided, the remaining seats
 * are placed and dealing stops.
 */
#include "devserver/poker/tables/TournamentTable.h"

#include <algorithm>

#include "devserver/player/Items.h"
#include "net/records/Op.h"

namespace Devaze::DevServer {
namespace {

/// The app shows the draw for nearly this long.
constexpr double kSpinDrawSeconds = 5;

}  // namespace

// The base copies the name before `rules` is moved away, and `_startMs` reads `_rules`, which must
// therefore be declared before it.
TournamentTable::TournamentTable(Server& server, TournamentRules rules)
    : PokerTable(server, {.Name = rules.Name, .Tournament = true, .Watchable = true}, "tournament"),
      _rules(std::move(rules)),
      _startMs(Host.NowMs() + _rules.MsToNextStart(Host.NowMs())) {
    _rules.Seats = Rig().Seats.value_or(_rules.Seats);
}

const TournamentTable* TournamentTable::FindFor(Server& server, const Account& player,
                                                const std::string& tournamentId) {
    const TournamentTable* chosen = nullptr;
    for (const TournamentTable* table : server.Matches.All<TournamentTable>()) {
        if (table->_rules.Id != tournamentId) continue;
        // A table where the player still plays replaces one with mere room, whichever comes first
        // in the list. Among those with room the first one stays.
        if (table->IsStillPlaying(player.id) || (!chosen && table->HasRoom())) chosen = table;
    }
    return chosen;
}

bool TournamentTable::IsStillPlaying(const std::string& userId) const {
    // `HasPlayer` has to come first, since `at` throws for someone without an entry.
    return HasPlayer(userId) && _entries.at(userId).place == 0;
}

void TournamentTable::Charge(Account& player, bool ticket) {
    if (ticket) return Host.Get<Items>().SpendTicket(player, _rules.Id);
    player.Debit(_rules.EntryFee);
}

// Must give back exactly what `Charge` took, so a class that overrides one needs to match the
// other.
void TournamentTable::Refund(Account& player, bool ticket) {
    if (ticket) return Host.Get<Items>().Grant(player, "ticket", _rules.Id);
    player.Credit(_rules.EntryFee);
}

void TournamentTable::OnJoin(Account& player, const Metadata& metadata) {
    // Whoever still has a seat gets it back at any stage, without paying again.
    if (PokerSeat* former = FindSeat(player.id)) {
        former->Left = false;
        return;
    }
    // Comes before the check for room, because `HasRoom` is also false once the lobby has closed
    // and would give the wrong reason.
    if (_stage != Stage::Lobby) throw Refusal("o torneio já começou", 409);
    if (!HasRoom()) throw TableIsFull();
    const bool ticket = metadata.contains("ticket") && metadata.at("ticket") == "1";
    // Charging may throw, so it comes before anything at the table changes.
    Charge(player, ticket);
    // The first player starts the countdown. This has to happen before `SeatPlayer`, after which
    // `Seats` is no longer empty.
    if (Seats.empty() && _rules.ScheduleMinutes == 0) _startMs = Host.NowMs() + int64_t{kWaitSeconds} * 1000;
    SeatPlayer(player, _rules.StartStack);
    _entries[player.id] = {.ticket = ticket};
}

void TournamentTable::OnLeave(Account& player) {
    if (_stage == Stage::Lobby) {
        // The entry tells whether a ticket or money was paid, so it is read before it is erased.
        Refund(player, _entries.at(player.id).ticket);
        _entries.erase(player.id);
        FreeSeat(player.id);
        if (Seats.empty()) End();
        return;
    }
    // After the start the seat and its entry stay, and nothing is refunded. With this player gone,
    // there may be nobody left to play on for.
    Abandon(player.id);
    FinishIfDecided();
}

void TournamentTable::OnMessage(Account& player, int64_t op, const std::string& data) {
    PokerSeat& seat = *FindSeat(player.id);
    Entry& entry = _entries.at(player.id);
    if (op == Op::Rebuy) {
        if (!MayRebuy(seat)) throw Refusal("A recompra não está aberta.");
        BuyChips(player, seat);
        // Counted only after the purchase, so a refused payment does not use up a rebuy.
        ++entry.rebuys;
    } else if (op == Op::Addon) {
        if (!MayAddOn(seat)) throw Refusal("O add-on não está aberto.");
        BuyChips(player, seat);
        entry.addon = true;
    } else {
        PokerTable::OnMessage(player, op, data);
    }
}

void TournamentTable::OnTick() {
    if (_stage == Stage::Lobby) {
        const bool fullEarly = _rules.ScheduleMinutes == 0 && !HasRoom();
        // Without a schedule `_startMs` is already due when the table is made, so an empty table
        // must be kept from starting.
        if (!Seats.empty() && (fullEarly || Host.NowMs() >= _startMs)) Start();
        return;
    }
    for (const PokerSeat& seat : Seats) {
        const auto& heldUntil = _entries.at(seat.UserId).heldUntil;
        // The hold ends with its time or with the player's leaving, and the seat then takes its
        // place in the standings.
        if (heldUntil && (Clock::Real() >= *heldUntil || seat.Left)) Place(seat);
    }
    // Comes before the base tick, so that no further hand is dealt once the tournament is decided.
    FinishIfDecided();
    PokerTable::OnTick();
}

void TournamentTable::OnEnd() {
    if (_stage != Stage::Running) return;
    // It is called off: those who were still in it get back what they paid.
    _stage = Stage::Finished;
    ClearHand();
    for (const auto& [userId, entry] : _entries) {
        // Bots, players who left and those who already have a place get nothing back.
        if (!IsStillPlaying(userId)) continue;
        Account& player = Host.Accounts.Get(userId);
        Refund(player, entry.ticket);
        // Rebuys and the add-on are paid with money even by the holder of a ticket: two rebuys and
        // an add-on return three fees.
        player.Credit(int64_t{entry.Extras()} * _rules.EntryFee);
    }
}

void TournamentTable::Start() {
    while (HasRoom()) _entries[SeatBot(_rules.Level, _rules.StartStack).UserId] = {};
    // The stage may change only after the bots are seated, because `HasRoom` is false outside the
    // lobby.
    _stage = Stage::Running;
    _startedAt = Clock::Real();
    if (_rules.Spin) _multiplier = Rig().SpinMultiplier.value_or(DrawSpinMultiplier(Host.Dice));
    Pause(_rules.Spin ? kSpinDrawSeconds : kFirstDealSeconds);
    Changed();
}

int TournamentTable::Level() const {
    // With levels of 120 seconds, 250 seconds after the start is level 3. The clock also runs on
    // while the table waits for a rebuy.
    return _stage == Stage::Lobby ? 1 : 1 + static_cast<int>(Clock::Real() - _startedAt) / _rules.LevelSeconds();
}

int TournamentTable::PlayersLeft() const {
    // Players who left and those who are held still count until they have a place.
    return static_cast<int>(std::ranges::count_if(_entries, [](const auto& entry) { return entry.second.place == 0; }));
}

int TournamentTable::PrizePool() const {
    // The multiplier counts as that many entries: a Spin at 100 with a multiplier of 3 has a pool
    // of 300. It stays 0 for other tournaments, where each rebuy or add-on brings its full fee,
    // with no part set aside for the bounty.
    int entries = _multiplier;
    for (const auto& [userId, entry] : _entries) entries += entry.Extras();
    return _rules.PrizePool() + entries * _rules.EntryFee;
}

bool TournamentTable::MayRebuy(const PokerSeat& seat) const {
    const Entry& entry = _entries.at(seat.UserId);
    if (_stage != Stage::Running || entry.place != 0 || entry.rebuys >= _rules.Rebuys) return false;
    // A held player may buy even if the last rebuy level has passed meanwhile. Others need at most
    // half a starting stack, and bets in a running hand do not count as lost yet.
    return entry.heldUntil || (Level() <= kLastRebuyLevel && seat.Stack <= _rules.StartStack / 2);
}

bool TournamentTable::MayAddOn(const PokerSeat& seat) const {
    const Entry& entry = _entries.at(seat.UserId);
    if (_stage != Stage::Running || entry.place != 0 || entry.addon) return false;
    // Open for one level only, whatever the stack.
    return _rules.Rebuys > 0 && Level() == kLastRebuyLevel + 1;
}

void TournamentTable::BuyChips(Account& player, PokerSeat& seat) {
    Host.CheckMayPlay(player);
    player.Debit(_rules.EntryFee);
    seat.Stack += _rules.StartStack;
    // The hold is lifted with the purchase. Only when this frees the last held seat does the next
    // deal get its short pause; an ordinary rebuy leaves the pace alone.
    const bool wasHeld = std::exchange(_entries.at(player.id).heldUntil, std::nullopt).has_value();
    const auto isHeld = [](const auto& entry) { return entry.second.heldUntil.has_value(); };
    if (wasHeld && std::ranges::none_of(_entries, isHeld)) Pause(kFirstDealSeconds);
}

void TournamentTable::OnHandEnd(const PokerHand& hand) {
    // Of those who go out in one hand, whoever began it with more finishes higher.
    std::vector<HandPlayer> players = hand.Players();
    std::ranges::stable_sort(players, {}, &HandPlayer::StackStart);
    for (const HandPlayer& player : players) {
        const PokerSeat& seat = *FindBy(Seats, &PokerSeat::Number, player.Seat);
        if (seat.Stack > 0) continue;
        // Bots and players who left are never waited for.
        if (!seat.Bot && !seat.Left && MayRebuy(seat)) {
            _entries.at(seat.UserId).heldUntil = Clock::Real() + kHoldSeconds;
            // Nobody may climb the standings by waiting while others play.
            Pause(kHoldSeconds);
        } else {
            KnockOut(seat, *FindBy(Seats, &PokerSeat::Number, player.LastPotWinner));
        }
    }
    FinishIfDecided();
}

void TournamentTable::KnockOut(const PokerSeat& victim, const PokerSeat& winner) {
    // Knockouts are counted in every tournament, but the list of them is kept only where there is
    // a bounty.
    ++_entries.at(winner.UserId).knockouts;
    if (_rules.Bounty > 0) {
        PayBounty(winner);
        _knockouts.push_back(
            {Count(_knockouts) + 1, winner.UserId, winner.Name, victim.UserId, victim.Name, _rules.Bounty});
    }
    Place(victim);
}

void TournamentTable::PayBounty(const PokerSeat& seat) {
    _entries.at(seat.UserId).bountiesWon += _rules.Bounty;
    // The entry records the bounty for any seat, but only one with an account is paid.
    if (Account* account = Host.Accounts.Find(seat.UserId)) account->Credit(_rules.Bounty);
}

/// Gives the seat the lowest place that is left.
void TournamentTable::Place(const PokerSeat& seat) {
    const std::vector<int> prizes = _rules.Prizes(PrizePool());
    Entry& entry = _entries.at(seat.UserId);
    // This seat still counts as playing, so the count is its own place. If 300 and 800 chips go
    // out together with four left, the 300 take fourth place and the 800 then take third.
    entry.place = PlayersLeft();
    entry.prize = entry.place <= Count(prizes) ? prizes[entry.place - 1] : 0;
    entry.heldUntil.reset();
    // Nobody knocked out the winner, who keeps the bounty on their own seat. It must be added
    // before the report below sums up what was paid.
    if (entry.place == 1) PayBounty(seat);
    Changed();

    if (Account* account = Host.Accounts.Find(seat.UserId)) account->Credit(entry.prize);
    // The stake is the first entry plus the extras, so one rebuy at a fee of 100 makes 200. A
    // ticket counts as the full fee.
    ReportMatch(seat.UserId, {.Won = entry.place == 1,
                              .Staked = (1 + entry.Extras()) * _rules.EntryFee,
                              .Paid = entry.prize + entry.bountiesWon,
                              .Place = entry.place});
}

/// With one player left, or with nobody to play on for. Then those who walked out finish below the bots.
void TournamentTable::FinishIfDecided() {
    if (_stage != Stage::Running || HandIsRunning() || (PlayersLeft() > 1 && !Present().empty())) return;
    std::vector<PokerSeat> worstFirst = Seats;
    // `false` sorts first, so those who left come before the rest, and within each group the
    // smaller stack takes the lower place. Sorting a copy keeps `Seats` in order of number.
    std::ranges::stable_sort(worstFirst, {}, [](const PokerSeat& seat) { return std::pair(!seat.Left, seat.Stack); });
    for (const PokerSeat& seat : worstFirst) {
        if (_entries.at(seat.UserId).place == 0) Place(seat);
    }
    // From here on `OnEnd` refunds nothing, as everyone has a place and has been paid.
    _stage = Stage::Finished;
    Stop();
}

}  // namespace Devaze::DevServer
