/*
 * Connects the rules in `CoringaGame` to the clock and stakes of `StakedMatch`. The join procedure
 * finds or opens a match; from then on a person's message and a wait that has run out both change
 * the game and end in `GoOn`, which finishes the match or sets the next wait.
 */
#include "devserver/cardgames/coringa/CoringaRoom.h"

#include "net/records/Op.h"

namespace Devaze::DevServer {
namespace {

/// The screens take this long to deal to one seat, and to show a card that makes someone draw.
constexpr double kDealSecondsPerSeat = 0.7;
constexpr double kOwedCardsPause = 1.2;

struct Move {
    std::string type;
    int i = -1;
    // Left at -1, it makes `Play` refuse a joker; other cards ignore it.
    int color = -1;
    bool last = false;
};
BOOST_DESCRIBE_STRUCT(Move, (), (type, i, color, last))

class CoringaMatch final : public StakedMatch {
public:
    CoringaMatch(Server& server, const Terms& terms, const CoringaRoom& room)
        : StakedMatch(server, {.Played = Game::Coringa, .Name = "Coringa"}, terms, Op::CoringaAction, room.Timing),
          _deal(room.Deal) {}

private:
    void Begin() override {
        _game.emplace(Table.players, Host.Dice, _deal);
        // Four seats add 0.7 * 4 = 2.8 seconds to the first turn.
        Await(_game->Turn(), kDealSecondsPerSeat * Table.players);
    }

    void OnMove(int seat, const std::string& data) override {
        const Move move = ReadPayload<Move>(data);
        if (move.type == "play") {
            _game->Play(seat, move.i, move.color, move.last);
        } else if (move.type == "draw") {
            _game->Draw(seat);
        } else if (move.type == "pass") {
            _game->Pass(seat);
        } else {
            throw Refusal("jogada desconhecida");
        }
        // A refused move throws before this point, so the wait that is running keeps its deadline.
        GoOn();
    }

    void OnDue() override {
        // Debts come first: while cards are owed `Turn` is -1, which must not index the seats.
        // Each wait deals one debt.
        _game->OwesCards() ? _game->DealOwedCards() : _game->MoveForTurn(!Seats()[_game->Turn()].isBot);
        GoOn();
    }

    void GoOn() {
        if (_game->IsOver()) return Finish([this](int seat) { return seat == _game->Winner(); });
        // A seat that drew a playable card still has the turn and gets a full new wait for it.
        _game->OwesCards() ? Pause(kOwedCardsPause) : Await(_game->Turn());
    }

    std::string ViewFor(const std::string& userId) const override {
        auto view = TableView<CoringaViewDto>(userId);
        // There is no game until `Begin`, so the waiting room shows only the table.
        if (_game) {
            view.game = _game->ViewFor(view.mySeat);
            view.playable = _game->Playable(view.mySeat);
            view.canDraw = _game->CanDraw(view.mySeat);
            view.canPass = _game->CanPass(view.mySeat);
            if (_game->OwesCards()) view.secondsLeft = 0;
        }
        return Json::Write(view);
    }

    // Refers to the room's own deal, read when play begins, so the room must outlive the match.
    const CoringaDeal& _deal;
    std::optional<CoringaGame> _game;
};

}  // namespace

CoringaRoom::CoringaRoom(Server& server) : Feature(server) {
    Serve("coringa_join", [this](Account& caller, const CoringaJoinRequestDto& request) {
        if (request.players < 2 || request.players > 4) throw Refusal("mesa desconhecida");
        return StakedMatch::Find<CoringaMatch>(Host, caller, {request.players, request.stake}, *this);
    });
}

}  // namespace Devaze::DevServer
