/*
 * Runs a whole server and any number of real clients in simulated time for the poker tests. Each
 * wait repeats Step, which moves the clock one tick, runs the due tasks and pumps the clients. A
 * state that arrives replaces the guest's View and, if the guest has a habit, is answered at once.
 * Tests set the rig, create guests with NewGuest, seat them with Enter and then act and wait
 * through the other helpers.
 */
#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "devserver/poker/Poker.h"
#include "net/PokerClient.h"
#include "platform/link/MemoryWire.h"
#include "support/Waiting.h"

namespace Devaze::DevServer {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A guest with the app's own client, who keeps the newest state and the match errors.
struct Guest {
    // Declared before the client, which is built with it and is destroyed first.
    PrefStore Prefs;
    std::shared_ptr<PokerClient> Client = std::make_shared<PokerClient>(Prefs);
    // Null until NewGuest has logged the guest in, so Id and Seat can't be used before that.
    Account* Own = nullptr;
    TableViewDto View;
    std::vector<std::string> Errors;
    /// What to send at every turn; a "call" checks when it can. Empty leaves the moves to the test.
    std::string Habit;

    const std::string& Id() const { return Own->id; }
    // A guest who isn't among the players gets an index past the end, and at() then throws instead
    // of reading a wrong seat.
    const PlayerViewDto& Seat() const { return View.players.at(SeatIndex()); }
    size_t SeatIndex() const {
        return std::ranges::find(View.players, Id(), &PlayerViewDto::userId) - View.players.begin();
    }
    const TournamentViewDto& Tournament() const { return View.tournament.value(); }
};

class PokerFixture : public testing::Test, public Testing::Waiter {
protected:
    static constexpr int kWallet = 10'000;
    static constexpr double kLongSeconds = 3600;

    /// With these holes seat 0 beats seat 1, which beats seat 2, and so on.
    static FixedDeal DealOf(std::vector<std::string> holes) { return {std::move(holes), "2c 3d 7h 8s Jc"}; }
    // The board gives none of these holes a pair, straight or flush, so the pocket pairs rank as
    // dealt. The 4c 5d is left with jack high and loses to them all.
    static FixedDeal FirstSeatWins() {
        return DealOf({"As Ah", "Ks Kh", "Qs Qh", "Ts Th", "9s 9h", "6s 6h", "5s 5h", "4s 4h", "4c 5d"});
    }
    static FixedDeal FirstSeatLoses() { return DealOf({"4c 5d", "As Ah", "Ks Kh", "Qs Qh", "Ts Th", "9s 9h"}); }

    // The handlers are added before the connection, so no state or error is missed. They hold a
    // reference to the guest, who must stay at the same address.
    Guest& NewGuest() {
        Guest& guest = _guests.emplace_back();
        guest.Client->StateReceived.Add([&guest](const TableViewDto& view) { TakeState(guest, view); });
        guest.Client->ErrorReceived.Add([&guest](const std::string& text) { guest.Errors.push_back(text); });
        Await(guest.Client->ConnectAsync("http", "127.0.0.1", kGamePort, server.Settings.ServerKey, "Jogador"));
        Await(guest.Client->StartGuestAsync());
        guest.Own = &server.Accounts.Get(guest.Client->UserId());
        return guest;
    }

    /// Awaits a join and its first state.
    void Enter(Guest& guest, const Task<>& join) {
        // Without this the state of an earlier table would end the wait before the new one
        // arrives.
        guest.View = {};
        Await(join);
        Until([&] { return !guest.View.tableId.empty(); });
    }

    void Pass(double seconds) {
        // The end is fixed once, at the start. The limit is a second longer, so the condition is
        // met before the wait gives up.
        Until([end = Clock::Real() + seconds] { return Clock::Real() >= end; }, seconds + 1);
    }

    /// Sends a message and lets its answer arrive.
    void Send(const Task<>& message) {
        Await(message);
        Pass(0.3);
    }

    void UntilTurnOf(Guest& guest) {
        Until([&] { return guest.View.legal.has_value(); });
    }

    // Meant for guests without a habit, which would already have answered the turn by itself.
    void Play(Guest& guest, const ActionDto& action) {
        UntilTurnOf(guest);
        Send(guest.Client->SendActionAsync(action));
    }

    void UntilHandEnds(Guest& guest) {
        // If the last hand is still on show, waits for the next to begin first; otherwise the old
        // ending would count as the new one.
        Until([&] { return guest.View.phase != "complete"; });
        Until([&] { return guest.View.phase == "complete"; }, kLongSeconds);
    }

    void UntilTournamentIs(Guest& guest, const std::string& phase) {
        Until([&] { return guest.Tournament().phase == phase; }, kLongSeconds);
    }

    void Leave(Guest& guest) { Await(guest.Client->LeaveTableAsync()); }

    ManualTime time;
    MemoryWire wire;
    Server server{wire};
    PokerRig& rig = server.Get<Poker>().Rig;

private:
    static void TakeState(Guest& guest, const TableViewDto& view) {
        guest.View = view;
        if (!view.legal || guest.Habit.empty()) return;
        // Going all in isn't possible where raising isn't allowed, so that habit then checks or
        // calls. With canRaise and canCheck both false, for example, it sends a call.
        const bool calls = guest.Habit == "call" || (guest.Habit == "allin" && !view.legal->canRaise);
        guest.Client->SendActionAsync({!calls ? guest.Habit : view.legal->canCheck ? "check" : "call"});
    }

    void Step() override {
        // Time moves first, so that tasks due at the new time run and the clients then see their
        // messages in the same step.
        time.Advance(Match::kTickSeconds);
        Scheduler::RunDue();
        for (Guest& guest : _guests) guest.Client->Pump();
    }

    // A deque keeps its elements in place when it grows, so the references held by tests and
    // handlers stay valid. Declared last, the guests are destroyed before the server and the wire.
    std::deque<Guest> _guests;
};

}  // namespace Devaze::DevServer
