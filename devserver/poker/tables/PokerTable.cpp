/*
 * Drives the hands of a table in real time, whatever kind of table it is. Each tick waits out the
 * current pause or the person's time to think, then plays one step or prepares and deals the next
 * hand; a message from the player to act moves the hand sooner. The hand works on its own copy of
 * the stacks, and the seats learn the result only when it is complete. Derived tables decide who
 * is dealt in and what follows a finished hand.
 */
#include "devserver/poker/tables/PokerTable.h"

#include <algorithm>
#include <array>

#include "devserver/player/Items.h"
#include "devserver/poker/Poker.h"
#include "net/records/Op.h"

namespace Devaze::DevServer {
namespace {

constexpr double kThinkSeconds = 0.9;
constexpr double kGatherSeconds = 0.7;
constexpr double kBoardSeconds = 1;

constexpr std::array kBotNames = {"Bia",  "Caio",  "Dandara",   "Edu",  "Fabi",  "Guto",  "Helô",   "Iara",
                                  "Juca", "Kátia", "Léo",       "Malu", "Nando", "Olga",  "Pedrão", "Rita",
                                  "Sabá", "Tainá", "Ubirajara", "Vavá", "Wilma", "Xande", "Yuri",   "Zeca"};

/// By `BotLevel`.
constexpr BotStyle kStyles[][3] = {
    {BotStyle::Station, BotStyle::Station, BotStyle::Rock},
    {BotStyle::Station, BotStyle::Rock, BotStyle::Balanced},
    {BotStyle::Balanced, BotStyle::Shark, BotStyle::Maniac},
    {BotStyle::Shark, BotStyle::Shark, BotStyle::Trapper},
};

/// How long the app takes to deal that many hole cards. A move would cut its animation short.
double DealSeconds(int cards) {
    // Two seconds for the whole deal, held between 0.1 and 0.17 a card: 4 cards give 0.68, 12 give
    // 2 and 24 give 2.4, each plus 0.6.
    return 0.6 + std::clamp(2.0, 0.1 * cards, 0.17 * cards);
}

int HoleCount(Game game) {
    return game == Game::Omaha ? 4 : 2;
}

}  // namespace

PokerTable::PokerTable(Server& server, MatchInfo info, std::string kind)
    : Match(server, std::move(info)), _kind(std::move(kind)) {}

int PokerTable::SeatOf(const std::string& userId) const {
    const PokerSeat* seat = FindBy(Seats, &PokerSeat::UserId, userId);
    return seat ? seat->Number : -1;
}

int PokerTable::PeopleCount() const {
    // Seats whose player has left may still be in a hand, but they no longer count as people.
    return static_cast<int>(
        std::ranges::count_if(Seats, [](const PokerSeat& seat) { return !seat.Bot && !seat.Left; }));
}

PokerRig& PokerTable::Rig() const {
    return Host.Get<Poker>().Rig;
}

const PokerSeat& PokerTable::SeatPlayer(const Account& player, int stack) {
    return TakeSeat(
        {.UserId = player.id, .Name = player.name, .Avatar = player.avatar, .Frame = player.frame, .Stack = stack});
}

const PokerSeat& PokerTable::SeatBot(BotLevel level, int stack) {
    // From a random start the search walks on to the first name nobody at the table bears. It ends
    // only while there are more names than seats taken.
    int name = Host.Dice.Int(0, Count(kBotNames));
    while (FindBy(Seats, &PokerSeat::Name, kBotNames[name])) name = (name + 1) % Count(kBotNames);
    // The level is used as the row number, so the rows of kStyles must follow the order of
    // BotLevel.
    return SeatBot(kBotNames[name], Host.Dice.Pick(kStyles[static_cast<int>(level)]), stack);
}

const PokerSeat& PokerTable::SeatBot(const std::string& name, BotStyle style, int stack) {
    if (Host.Bots.Fresh) return TakeSeat({.UserId = Host.Bots.NewId(), .Name = name, .Bot = style, .Stack = stack});
    // Avatars are numbered from 1, and the step below wraps from the last back to 1. People's
    // avatars count as taken too.
    int avatar = Host.Dice.Int(0, Items::kFreeAvatars) + 1;
    while (FindBy(Seats, &PokerSeat::Avatar, avatar)) avatar = avatar % Items::kFreeAvatars + 1;
    return TakeSeat({.UserId = "bot-" + std::to_string(++_botsSeated),
                     .Name = name,
                     .Avatar = avatar,
                     .Bot = style,
                     .Stack = stack});
}

const PokerSeat& PokerTable::TakeSeat(PokerSeat seat) {
    while (FindBy(Seats, &PokerSeat::Number, seat.Number)) ++seat.Number;
    Changed();
    // Seats stays sorted by number. With 0, 1 and 3 taken the newcomer gets 2, and since all lower
    // numbers are taken, the number is also the place. The returned reference lasts until Seats
    // next changes.
    const auto place = Seats.begin() + seat.Number;
    return *Seats.insert(place, std::move(seat));
}

void PokerTable::FreeSeat(const std::string& userId) {
    std::erase_if(Seats, [&](const PokerSeat& seat) { return seat.UserId == userId; });
}

void PokerTable::Abandon(const std::string& userId) {
    // With nobody left to watch, the rest of the hand is played at once instead of tick by tick,
    // so its chips are settled before this returns.
    FindSeat(userId)->Left = true;
    while (HandIsRunning() && Present().empty()) Step();
}

void PokerTable::ClearHand() {
    // The bets of an unfinished hand vanish with it, since the seats' stacks were not touched
    // during the hand.
    if (_hand) Changed();
    _hand.reset();
    for (PokerSeat& seat : Seats) seat.DealtIn = false;
}

void PokerTable::Pause(double seconds) {
    _movedAt = Clock::Real();
    _pauseSeconds = seconds;
}

const PokerSeat* PokerTable::SeatToAct() const {
    const HandPlayer* player = _hand ? _hand->ToAct() : nullptr;
    // The hand knows seat numbers and the table knows users; the number links the two.
    return player ? FindBy(Seats, &PokerSeat::Number, player->Seat) : nullptr;
}

void PokerTable::OnMessage(Account& player, int64_t op, const std::string& data) {
    if (op != Op::Action) throw Refusal("Isso não existe nesta mesa.");
    const PokerSeat* seat = SeatToAct();
    if (!seat || seat->UserId != player.id) throw Refusal("Não é a sua vez.");
    // A refused action throws here, so the player's clock is not restarted.
    _hand->Act(ReadPayload<ActionDto>(data));
    AfterMove(0);
}

void PokerTable::OnTick() {
    const PokerSeat* seat = SeatToAct();
    // A person who has left gets no time to think; their seat moves after the ordinary pause, like
    // a bot.
    const bool awaitsPerson = seat && !seat->Bot && !seat->Left;
    if (_stopped || Clock::Real() - _movedAt < (awaitsPerson ? kTurnSeconds : _pauseSeconds)) return;
    if (HandIsRunning()) return Step();
    // The old hand stays visible during the result pause. It must be cleared before seats are
    // prepared, so that no seat still counts as dealt in.
    ClearHand();
    if (PrepareHand()) StartHand();
}

void PokerTable::StartHand() {
    HandSetup setup{.Blinds = Blinds(), .PotLimit = Info.Played == Game::Omaha};
    auto& players = setup.Players;
    for (const PokerSeat& seat : Seats) {
        if (IsDealtIn(seat)) players.push_back({.Seat = seat.Number, .StackStart = seat.Stack});
    }
    // Leaving here changes nothing, so a later tick tries again.
    if (players.size() < 2) return;
    for (PokerSeat& seat : Seats) seat.DealtIn = IsDealtIn(seat);

    // The button goes to the next higher seat that plays, or round to the lowest. This works even
    // if the former button's seat is gone, but needs the players sorted by seat.
    auto button = std::ranges::upper_bound(players, _button, {}, &HandPlayer::Seat);
    if (button == players.end()) button = players.begin();
    _button = button->Seat;
    // PokerHand expects the button last: with seats 0, 2 and 5 and the button moving to 2, the
    // order becomes 5, 0, 2.
    std::ranges::rotate(players, button + 1);

    Deal(setup);
    _hand.emplace(std::move(setup));
    ++_handsDealt;
    AfterMove(DealSeconds(Count(_hand->Players()) * HoleCount(Info.Played)));
}

void PokerTable::Deal(HandSetup& setup) const {
    PokerRig& rig = Rig();
    // The deal is copied, because the next line removes it from the queue. Queued deals serve one
    // hand each; after them EveryDeal applies.
    const FixedDeal fixed = rig.Deals.empty() ? rig.EveryDeal : rig.Deals.front();
    if (!rig.Deals.empty()) rig.Deals.pop_front();

    Deck deck(Host.Dice);
    deck.Remove(SplitCards(fixed.Board));
    // All fixed cards leave the pack before anyone is dealt to, so a random card cannot repeat one
    // that is still to come.
    for (const std::string& hole : fixed.Holes) deck.Remove(SplitCards(hole));
    for (HandPlayer& player : setup.Players) {
        // Fixed hole cards go by seat number, not by turn order. A seat without any, or with too
        // few, is filled up from the pack.
        const std::string* hole = ItemAt(fixed.Holes, player.Seat);
        player.Hole = deck.FillUp(SplitCards(hole ? *hole : ""), HoleCount(Info.Played));
    }
    setup.Board = deck.FillUp(SplitCards(fixed.Board), kBoardCards);
}

void PokerTable::Step() {
    if (const PokerSeat* seat = SeatToAct()) {
        _hand->Act(MoveFor(*seat));
        return AfterMove(0);
    }
    // Nobody is to act, so the street is over. After an all-in this repeats, one street at a time
    // with a pause between, until the hand is complete.
    _hand->NextStreet();
    _hand->IsComplete() ? FinishHand() : AfterMove(kBoardSeconds);
}

ActionDto PokerTable::MoveFor(const PokerSeat& seat) const {
    if (seat.Bot) return BotMove(Rig().Style.value_or(*seat.Bot), *_hand, Host.Dice);
    // This is reached for a person whose time ran out or who has left. The first checks when it is
    // free, the second always folds.
    return {!seat.Left && _hand->Legal().canCheck ? "check" : "fold"};
}

void PokerTable::AfterMove(double dealSeconds) {
    Pause(dealSeconds + (_hand->ToAct() ? Host.Bots.ThinkSeconds(kThinkSeconds) : kGatherSeconds));
    Changed();
}

void PokerTable::FinishHand() {
    Pause(kResultSeconds);
    Changed();
    for (PokerSeat& seat : Seats) {
        const HandPlayer* player = HandOf(seat);
        if (!player) continue;
        // Adds the gain or loss of the hand: starting with 1000 and ending with 1150 gives 150.
        seat.Stack += player->Stack - player->StackStart;
        Account* account = Host.Accounts.Find(seat.UserId);
        // Seats without an account, such as those of bots, have their stack settled but nothing
        // recorded.
        if (!account) continue;
        Host.Get<Poker>().HandRecorded.Raise(*account, RecordFor(seat));
        ReportHand(seat.UserId, {.Won = player->Won > 0,
                                 .Staked = player->Staked,
                                 .Paid = player->Won,
                                 .HandCategory = player->Shown.category});
    }
    // This comes last because the tables act on the settled stacks, paying those who left or
    // ending the match.
    OnHandEnd(*_hand);
}

}  // namespace Devaze::DevServer
