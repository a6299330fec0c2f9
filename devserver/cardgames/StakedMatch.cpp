/*
 * Carries a match from its waiting room through play to the payout. Ticks drive it: `OnTick` calls
 * `Start` when the room is full or its time is up, and afterwards `OnDue` whenever the current
 * wait runs out. The game sets each wait through `Await` or `Pause`, which share `_awaited`,
 * `_deadline` and `_botMovesAt`. Stakes are debited in `Start`, then paid out by `Finish` or
 * handed back by `OnEnd` if play was cut short.
 */
#include "devserver/cardgames/StakedMatch.h"

#include <array>

#include "platform/core/Math.h"

namespace Devaze::DevServer {
namespace {

constexpr int kMaxStake = 50'000;
/// By seat.
constexpr std::array kBotNames{"Dona Cida", "Tião", "Marlene", "Seu Nestor"};
constexpr std::array kBotAvatars{2, 3, 6, 7};

}  // namespace

StakedMatch::StakedMatch(Server& server, MatchInfo info, Terms terms, int64_t moveOp, const Pace& pace)
    : Match(server, std::move(info)), Table(std::move(terms)), _moveOp(moveOp), _pace(pace), _seats(Table.players) {}

void StakedMatch::CheckStake(const Account& player, int stake) {
    if (stake < 0 || stake > kMaxStake) throw Refusal("entrada inválida");
    if (player.chips < stake) throw Refusal("fichas insuficientes");
}

bool StakedMatch::HasRoom() const {
    // A free seat has an empty user id, so looking up "" finds the first free one.
    return _phase == Phase::Waiting && SeatOf("") >= 0;
}

int StakedMatch::SeatOf(const std::string& userId) const {
    const Seat* seat = FindBy(_seats, &Seat::userId, userId);
    return seat ? static_cast<int>(seat - _seats.data()) : -1;
}

int StakedMatch::Prize() const {
    // The multiplications come first because the division truncates: four stakes of 50 with two
    // winners give 200 * 9 / 10 / 2 = 90 each.
    return Table.stake * Table.players * 9 / 10 / Table.winners;
}

int StakedMatch::SecondsLeft() const {
    return IsFinished() ? 0 : std::max(CeilToInt(_deadline - Clock::Real()), 0);
}

Account* StakedMatch::PersonAt(int seat) const {
    return Host.Accounts.Find(_seats[seat].userId);
}

void StakedMatch::SeatBot(int seat) {
    if (Host.Bots.Fresh) {
        _seats[seat] = {Host.Bots.NewId(), kBotNames.at(seat), 0, "", true};
    } else {
        _seats[seat] = {"bot-" + std::to_string(seat), kBotNames.at(seat), kBotAvatars.at(seat), "", true};
    }
}

void StakedMatch::OnJoin(Account& player, const Metadata&) {
    if (!HasRoom()) throw Refusal("mesa cheia");
    CheckStake(player, Table.stake);
    if (Present().empty()) Pause(Host.Bots.RoomSeconds(_pace.Room));
    _seats[SeatOf("")] = {player.id, player.name, player.avatar, player.frame};
}

void StakedMatch::OnLeave(Account& player) {
    const int seat = SeatOf(player.id);
    if (seat < 0 || IsFinished()) return;
    if (!IsPlaying()) {
        _seats[seat] = {};
        return;
    }
    // The wait goes on unchanged. If this seat was awaited, `OnTick` now goes by `_botMovesAt`,
    // which `Await` set for a person too, so the bot may move on the next tick.
    SeatBot(seat);
    ReportMatch(player.id, {.Staked = Table.stake});
}

void StakedMatch::OnMessage(Account& player, int64_t op, const std::string& data) {
    if (op != _moveOp) throw Refusal("mensagem desconhecida");
    if (!IsPlaying()) throw Refusal("A partida não está em andamento.");
    OnMove(SeatOf(player.id), data);
}

void StakedMatch::OnTick() {
    if (IsFinished() || Present().empty()) return;

    const bool botsTurn = _awaited >= 0 && _seats[_awaited].isBot;
    const bool due = Clock::Real() >= (botsTurn ? _botMovesAt : _deadline);
    // While waiting, a full room starts at once; during play only the clock counts.
    if (!due && (IsPlaying() || HasRoom())) return;
    IsPlaying() ? OnDue() : Start();
    Changed();
}

void StakedMatch::Start() {
    for (int seat = 0; seat < Table.players; ++seat) {
        Account* person = PersonAt(seat);
        if (person && person->chips >= Table.stake) {
            person->Debit(Table.stake);
            continue;
        }
        // The phase is still `Waiting`, so a leave handled here only frees the seat and reports no
        // lost stake.
        if (person) Dismiss(person->id);  // spent the stake elsewhere while waiting
        SeatBot(seat);
    }
    _phase = Phase::Playing;
    Begin();
}

void StakedMatch::Await(int seat, double extraSeconds) {
    // `Pause` clears `_awaited`, so it has to come before the seat is set.
    Pause(extraSeconds + _pace.Turn);
    _awaited = seat;
    _botMovesAt = Clock::Real() + extraSeconds + Host.Bots.ThinkSeconds(_pace.Bot);
}

void StakedMatch::Pause(double seconds) {
    _awaited = -1;
    _deadline = Clock::Real() + seconds;
}

void StakedMatch::Finish(const std::function<bool(int seat)>& won) {
    _phase = Phase::Finished;
    for (int seat = 0; seat < Table.players; ++seat) {
        Account* person = PersonAt(seat);
        if (!person) continue;
        // Only people are paid; the share of a bot that wins goes to nobody.
        const int paid = won(seat) ? Prize() : 0;
        person->Credit(paid);
        ReportMatch(person->id, {.Won = won(seat), .Staked = Table.stake, .Paid = paid});
    }
}

void StakedMatch::OnEnd() {
    // Refunds apply only during play: before it nothing was debited, and after it `Finish` has
    // settled. The phase must therefore change after the loop.
    for (int seat = 0; IsPlaying() && seat < Table.players; ++seat) {
        if (Account* person = PersonAt(seat)) person->Credit(Table.stake);
    }
    _phase = Phase::Finished;
}

}  // namespace Devaze::DevServer
