/*
 * Runs one round, from the bets to the payout. The phases go from betting through insurance, if
 * the dealer shows an ace, to play and the result; the tick methods move them on, while bets,
 * insurance and plays arrive between ticks. Chips leave a seat through Stake, which adds them up
 * in staked, and come back in a single payment at the end. The time in _quietUntil holds bots,
 * timeouts and phase changes back while cards are still being shown.
 */
#include <algorithm>

#include "devserver/Server.h"
#include "devserver/blackjack/BlackjackTable.h"

namespace Devaze::DevServer {
namespace {

using namespace BlackjackRules;

constexpr double kSecondsPerCard = 0.3;
constexpr double kPauseSeconds = 0.9;
constexpr double kInsuranceSeconds = 10;

bool IsPlaying(const BlackjackPlace& seat) {
    return seat.state == "playing";
}

/// The dealer has a reason to draw.
bool HasStandingHand(const BlackjackPlace& seat) {
    return FindBy(seat.hands, &BjHandDto::status, "stand") != nullptr;
}

}  // namespace

// Leaves active alone: a settled round has no open hand, so it is -1 already, and StartPlay relies
// on that.
void BlackjackTable::ClearFelt() {
    _dealer.clear();
    for (BlackjackPlace& seat : Seats) {
        seat.state = "waiting";
        seat.hands.clear();
        seat.bet = seat.staked = seat.payout = seat.insuranceBet = 0;
        seat.insuranceDecided = false;
    }
}

void BlackjackTable::StartBetting() {
    ClearFelt();
    // Set before the bots bet, because Bet refuses in any other phase.
    Now = Phase::Betting;
    Deadline.reset();
    for (BlackjackPlace& seat : Seats) {
        if (seat.eliminated) continue;
        seat.state = "betting";
        // The smallest of the three wins: with a minimum of 40, a roll of 6 and a stack of 130,
        // the bot bets 130 and not 240.
        if (seat.isBot) Bet(seat, std::min({MinBet * Host.Dice.Int(1, 6), MaxBet, ChipsOf(seat)}));
    }
}

void BlackjackTable::Stake(BlackjackPlace& seat, int amount) {
    // A negative amount passes this test and is a refund. A refusal comes before anything has
    // changed, so callers stake first and update the seat afterwards.
    if (amount > ChipsOf(seat)) throw Refusal("Fichas insuficientes.");
    Pay(seat, -amount);
    seat.staked += amount;
}

void BlackjackTable::Bet(BlackjackPlace& seat, int amount) {
    if (Now != Phase::Betting || seat.eliminated) throw Refusal("As apostas estão fechadas.");
    if (amount != 0 && (amount < MinBet || amount > MaxBet)) throw Refusal("Aposta fora dos limites da mesa.");
    // Only the difference moves: raising 100 to 250 takes 150, and going back to 0 returns all
    // 250.
    Stake(seat, amount - seat.bet);
    seat.bet = amount;
    seat.state = amount > 0 ? "ready" : "betting";
}

void BlackjackTable::TickBetting() {
    // Bots bet as soon as betting opens, so their bets must not start the clock.
    const bool anyBet = std::ranges::any_of(Seats, [](const auto& seat) { return !seat.isBot && seat.bet > 0; });
    const bool awaited =
        std::ranges::any_of(Seats, [&](const auto& seat) { return seat.state == "betting" && IsHere(seat); });
    const std::optional<double> before = Deadline;

    // A cash table waits for a first bet for as long as it takes. A tournament goes on, and bets for whoever did not.
    if (!anyBet && !Info.Tournament) {
        Deadline.reset();
    } else {
        const double soonest = Clock::Real() + (awaited ? kBetSeconds : kLastCallSeconds);
        // The deadline can only move closer. A first bet at second 0 sets it to 15; if the last
        // player bets at second 5, it becomes 8, and later ticks, which would give 9 or more,
        // leave it there.
        Deadline = std::min(Deadline.value_or(soonest), soonest);
    }
    if (Deadline != before) Changed();
    if (!Deadline || SecondsLeft() > 0) return;

    for (BlackjackPlace& seat : Seats) {
        // At a cash table, whoever has not bet by now sits this round out.
        if (Info.Tournament && seat.state == "betting") Bet(seat, MinBet);
    }
    Deal();
}

std::string BlackjackTable::Draw(Cards& fixed) {
    // Deal empties the shoe, so each round starts from a new deck; the same line refills it should
    // it run out in mid-round.
    if (_shoe.empty()) _shoe = Deck(Host.Dice).FillUp({}, 52);
    Cards& source = fixed.empty() ? _shoe : fixed;
    std::string card = std::move(source.front());
    source.erase(source.begin());
    return card;
}

void BlackjackTable::Deal() {
    FixedRound fixed = _rig.Rounds.empty() ? _rig.EveryRound : _rig.Rounds.front();
    if (!_rig.Rounds.empty()) _rig.Rounds.pop_front();
    _shoe.clear();
    _dealerFixed = SplitCards(fixed.Dealer);
    // A braced list is evaluated from left to right, so the first card drawn is the one that lies
    // open.
    _dealer = {Draw(_dealerFixed), Draw(_dealerFixed)};

    for (BlackjackPlace& seat : Seats) {
        seat.state = seat.bet > 0 ? "playing" : "waiting";
        // Bots and seats without a bet count as decided, so that nobody waits for them.
        seat.insuranceDecided = seat.isBot || !IsPlaying(seat);
        if (!IsPlaying(seat)) continue;
        seat.LastBet = seat.bet;
        // A seat without an entry gets an empty string here, and so draws from the shoe.
        seat.Fixed = SplitCards(fixed.Seats[seat.seat]);
        BjHandDto& hand = seat.hands.emplace_back(BjHandDto{.bet = seat.bet, .status = "playing"});
        for (int card = 0; card < 2; ++card) AddCard(hand, Draw(seat.Fixed));
        // AddCard has marked the 21 as a stand. The separate status earns the higher payout and
        // gives the dealer no reason to draw.
        if (IsNatural(hand.cards)) hand.status = "blackjack";
    }

    const auto hands = static_cast<double>(std::ranges::count_if(Seats, IsPlaying) + 1);
    // Two cards for each hand, the dealer's included: three players make 2 * 4 * 0.3 + 0.9 = 3.3
    // seconds.
    _quietUntil = Clock::Real() + 2 * hands * kSecondsPerCard + kPauseSeconds;
    Changed();
    if (_dealer[0][0] != 'A') return StartPlay();
    Now = Phase::Insurance;
    Deadline = _quietUntil + kInsuranceSeconds;
}

void BlackjackTable::Insure(BlackjackPlace& seat, bool take) {
    if (Now != Phase::Insurance || seat.insuranceDecided) throw Refusal("Não há seguro a decidir.");
    const int cost = take ? seat.bet / 2 : 0;
    // A seat that cannot pay is refused while still undecided, and can then decline. Half of an
    // odd bet is rounded down, so 25 costs 12.
    Stake(seat, cost);
    seat.insuranceBet = cost;
    seat.insuranceDecided = true;
}

void BlackjackTable::TickInsurance() {
    const bool awaited = std::ranges::any_of(
        Seats, [](const auto& seat) { return IsPlaying(seat) && !seat.insuranceDecided && !seat.Left; });
    if (Clock::Real() >= _quietUntil && (!awaited || SecondsLeft() == 0)) StartPlay();
}

void BlackjackTable::StartPlay() {
    Now = Phase::Player;
    Deadline.reset();
    Changed();
    // With active still -1 at every seat, TickPlay finds nobody to wait for and settles.
    if (IsNatural(_dealer)) return;  // nobody plays against it
    for (BlackjackPlace& seat : Seats) MoveOn(seat);
}

/// Makes the seat's first open hand its active one.
void BlackjackTable::MoveOn(BlackjackPlace& seat) {
    const BjHandDto* open = FindBy(seat.hands, &BjHandDto::status, "playing");
    seat.active = open ? static_cast<int>(open - seat.hands.data()) : -1;
    // Each play and each hand of a split gets the full time, counted from when the cards have been
    // shown.
    seat.Deadline = std::max(Clock::Real(), _quietUntil) + kTurnSeconds;
}

void BlackjackTable::Play(BlackjackPlace& seat, std::string_view type) {
    // Without an active hand nothing is legal, so a late or repeated play ends in the refusal and
    // hand is never dereferenced.
    const BjLegalDto legal = LegalFor(seat);
    BjHandDto* hand = ItemAt(seat.hands, seat.active);
    if (type == "hit" && legal.hit) {
        AddCard(*hand, Draw(seat.Fixed));
    } else if ((type == "stand" && legal.stand) || (type == "surrender" && legal.surrender)) {
        hand->status = type;
    } else if (type == "double" && legal.double_) {
        Stake(seat, hand->bet);
        hand->bet *= 2;
        hand->doubled = true;
        // Set before the card is added, so that AddCard can still turn it into a bust.
        hand->status = "stand";
        AddCard(*hand, Draw(seat.Fixed));
    } else if (type == "split" && legal.split) {
        Split(seat);
    } else {
        throw Refusal("Jogada inválida.");
    }
    _quietUntil = std::max(_quietUntil, Clock::Real() + kPauseSeconds);
    MoveOn(seat);
    Changed();
}

void BlackjackTable::Split(BlackjackPlace& seat) {
    Stake(seat, seat.bet);
    // Copied, since clearing the hands destroys the original cards.
    const Cards pair = seat.hands.front().cards;
    seat.hands.clear();
    for (const std::string& card : pair) {
        // An ace and a ten here are an ordinary 21 with status stand, not a blackjack, and pay
        // even money.
        AddCard(seat.hands.emplace_back(BjHandDto{.cards = {card}, .bet = seat.bet, .status = "playing"}),
                Draw(seat.Fixed));
    }
}

void BlackjackTable::TickPlay() {
    for (BlackjackPlace& seat : Seats) {
        // Checked anew for each seat: a play pushes _quietUntil forward, so bots act one after
        // another and not all in one tick.
        if (seat.active < 0 || Clock::Real() < _quietUntil) continue;
        if (seat.isBot) {
            Play(seat, BotPlay(seat.hands[seat.active], _dealer[0]));
        } else if (seat.Left || Clock::Real() >= seat.Deadline) {
            Play(seat, "stand");
        }
    }
    const bool awaited = std::ranges::any_of(Seats, [](const auto& seat) { return seat.active >= 0; });
    if (!awaited && Clock::Real() >= _quietUntil) SettleRound();
}

void BlackjackTable::SettleRound() {
    // Busts, surrenders and blackjacks are decided without further dealer cards.
    if (std::ranges::any_of(Seats, HasStandingHand)) {
        while (TotalOf(_dealer).Points < kDealerStands) _dealer.push_back(Draw(_dealerFixed));
    }
    Now = Phase::Done;
    Deadline = Clock::Real() + kResultSeconds;
    Changed();

    for (BlackjackPlace& seat : Seats) {
        if (!IsPlaying(seat)) continue;
        seat.state = "done";
        // Insurance pays 2 to 1 plus its stake. A bet of 100 insured for 50 gets 150 back when the
        // hand loses, exactly the 150 staked, which does not count as won.
        seat.payout = IsNatural(_dealer) ? 3 * seat.insuranceBet : 0;
        for (BjHandDto& hand : seat.hands) {
            Settle(hand, _dealer);
            seat.payout += hand.payout;
        }
        Pay(seat, seat.payout);
        ReportHand(seat.userId, {.Won = seat.payout > seat.staked, .Staked = seat.staked, .Paid = seat.payout});
    }
}

}  // namespace Devaze::DevServer
