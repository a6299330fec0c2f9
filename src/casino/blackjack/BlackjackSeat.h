#pragma once

#include "casino/blackjack/BlackjackState.h"
#include "casino/widgets/CasinoBubbles.h"
#include "casino/widgets/SeatHeader.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {

/// One place at the blackjack table: the bet spot with its chips and amount, and the player's header and bubbles.
class BlackjackSeat {
public:
    BlackjackSeat(UiKit& app, Node& stage, int number);

    void RefreshSpot(const BjTableDto& view, int composedBet);
    void UpdateHeader(const BjTableDto& view);
    bool IsOccupied() const { return _header.Root->IsActive(); }

    CasinoBubbles Bubbles;

private:
    void DrawSpot(bool occupied, bool mine);
    void DrawStack(const std::vector<int64_t>& chips);

    UiKit& _app;
    int _number;
    Vec2 _center;
    float _scale;

    Ref<Image> _circle;
    Ref<Image> _ring;
    std::array<Ref<Image>, Blackjack::MaxStack> _stack;
    CasinoUi::Tag _tag;
    SeatHeader _header;
};

}  // namespace Devaze::Game
