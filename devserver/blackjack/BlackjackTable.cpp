/*
 * Keeps the seats of a blackjack table and connects its rounds with the players. Messages are
 * matched to the sender's seat and passed on to betting, insurance or play; ticks go to the
 * current phase, and once a result has been shown, the subclass decides what follows. Every viewer
 * gets a separate view, in which the dealer's second card stays hidden until the round is settled.
 */
#include "devserver/blackjack/BlackjackTable.h"

#include <algorithm>
#include <array>

#include "devserver/Server.h"
#include "net/records/Op.h"
#include "platform/core/Math.h"

namespace Devaze::DevServer {
namespace {

constexpr std::array kSeatOrder{2, 1, 3, 0, 4};
/// By seat.
constexpr std::array kBotNames{"Lia", "Otávio", "Nara", "Rui", "Tainá"};
/// By `Phase`.
constexpr std::array kPhaseNames{"lobby", "betting", "insurance", "player", "done"};

// One shape for three kinds of message: each reads its own field, and the others keep their
// defaults.
struct BlackjackMove {
    int amount = 0;
    bool take = false;
    std::string type;
};
BOOST_DESCRIBE_STRUCT(BlackjackMove, (), (amount, take, type))

}  // namespace

BlackjackTable::BlackjackTable(Server& server, MatchInfo info, BlackjackRig& rig)
    : Match(server, std::move(info)), _rig(rig) {}

int BlackjackTable::SecondsUntil(double deadline) {
    // Rounded up, so 0.2 seconds still count as 1 and the result is 0 only once the deadline has
    // come.
    return std::max(CeilToInt(deadline - Clock::Real()), 0);
}

int BlackjackTable::SeatOf(const std::string& userId) const {
    const BlackjackPlace* seat = FindBy(Seats, &BlackjackPlace::userId, userId);
    return seat ? seat->seat : -1;
}

BlackjackPlace* BlackjackTable::PlaceOf(const std::string& userId) {
    return FindBy(Seats, &BlackjackPlace::userId, userId);
}

int BlackjackTable::People() const {
    return static_cast<int>(std::ranges::count_if(Seats, [](const auto& seat) { return !seat.isBot && !seat.Left; }));
}

void BlackjackTable::SeatPerson(const Account& player) {
    TakeSeat({.userId = player.id, .username = player.name, .avatar = player.avatar, .frame = player.frame});
}

void BlackjackTable::SeatBot() {
    TakeSeat({.userId = Host.Bots.Fresh ? Host.Bots.NewId() : "bot-" + Host.Dice.Code(8), .isBot = true});
}

void BlackjackTable::TakeSeat(BjSeatDto who) {
    // Dereferenced without a check, which is why callers make sure of a free seat first.
    who.seat = *std::ranges::find_if(kSeatOrder, [&](int seat) { return !FindBy(Seats, &BlackjackPlace::seat, seat); });
    // Whoever sits down during the betting can join this round; others wait for the next.
    who.state = Now == Phase::Betting ? "betting" : "waiting";
    who.active = -1;
    if (who.isBot) who.username = kBotNames[who.seat];
    Seats.push_back({std::move(who)});
    // Adding and sorting move the places, so pointers and references to them from before this call
    // no longer hold.
    std::ranges::sort(Seats, {}, &BlackjackPlace::seat);
}

void BlackjackTable::OnMessage(Account& player, int64_t op, const std::string& data) {
    const auto move = ReadPayload<BlackjackMove>(data);
    BlackjackPlace& seat = *PlaceOf(player.id);
    if (op == Op::BjBet) {
        // Taking a bet back needs no permission, nor does finishing a hand already dealt.
        if (move.amount != 0) Host.CheckMayPlay(player);
        return Bet(seat, move.amount);
    }
    if (op == Op::BjInsurance) return Insure(seat, move.take);
    if (op == Op::BjAction) return Play(seat, move.type);
    throw Refusal("Jogada inválida.");
}

void BlackjackTable::OnTick() {
    switch (Now) {
        case Phase::Betting: return TickBetting();
        case Phase::Insurance: return TickInsurance();
        case Phase::Player: return TickPlay();
        case Phase::Lobby: return;
        case Phase::Done:
            if (!Deadline || SecondsLeft() > 0) return;
            // Cleared before the callback: if no new round follows, the phase stays Done without a
            // deadline, and later ticks return above.
            Deadline.reset();
            // Counted first, because OnRoundOver derives levels and eliminations from it.
            ++RoundsPlayed;
            OnRoundOver();
            Changed();
    }
}

BjTableDto BlackjackTable::TableFor(const std::string& userId) const {
    BjTableDto view{.tableId = Id,
                    .phase = kPhaseNames[static_cast<int>(Now)],
                    .secondsLeft = SecondsLeft(),
                    .dealer = _dealer,
                    .minBet = MinBet,
                    .maxBet = MaxBet,
                    .round = RoundsPlayed};

    const bool holeDown = Now == Phase::Insurance || Now == Phase::Player;
    // The total must come from the open card alone, or it would give the hidden one away.
    const auto total = BlackjackRules::TotalOf(holeDown ? Cards{_dealer[0]} : _dealer);
    view.dealerTotal = total.Points;
    view.dealerSoft = total.Soft;
    if (holeDown) view.dealer[1] = "??";

    for (const BlackjackPlace& seat : Seats) {
        // Copies only the BjSeatDto part, so the fixed cards to come never reach a client.
        BjSeatDto& shown = view.seats.emplace_back(seat);
        shown.connected = IsHere(seat);
        shown.secondsLeft = seat.active >= 0 ? SecondsUntil(seat.Deadline) : 0;
        // What follows is for the viewer's own seat; someone without one gets the defaults.
        if (seat.userId != userId) continue;

        view.mySeat = seat.seat;
        view.chips = ChipsOf(seat);
        view.lastBet = seat.LastBet;
        view.legal = BlackjackRules::LegalFor(seat);
        if (Now == Phase::Insurance && !seat.insuranceDecided) view.insuranceCost = seat.bet / 2;
    }
    return view;
}

std::string BlackjackTable::ViewFor(const std::string& userId) const {
    return Json::Write(TableFor(userId));
}

}  // namespace Devaze::DevServer
