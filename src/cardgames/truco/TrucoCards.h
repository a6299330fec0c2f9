#pragma once

#include <optional>
#include <set>

#include "cardgames/common/CardFlight.h"
#include "net/records/TrucoRecords.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The layer that holds every card of the Truco table, and remembers which of them have flown in.
class TrucoCards {
public:
    /// `playCard` hears taps on the player's own cards, by index.
    TrucoCards(UiKit& app, Node& stage, Routines& flights, std::function<void(int)> playCard);

    void ClearTable() { _dyn->DestroyChildren(); }
    /// Before a match: nothing has been dealt or played.
    void Forget();
    /// The next `Draw` puts every card in place at once.
    void SkipFlights() { _animSkip = true; }
    /// The player's next played card flies from where this one lies.
    void NoteTap(int index);

    /// Draws a game on the cleared layer, with that trick in the middle.
    void Draw(const TrucoViewDto& view, int trickIndex);

private:
    void DrawVira(const TrucoViewDto& view);
    void DrawPlayed(const TrucoViewDto& view, int trickIndex);
    CardFlight PlayFlight(int slot);
    void DrawHistory(const TrucoViewDto& view);
    void DrawHistoryRow(Node& panel, const TrucoViewDto& view, int trickIndex, float top);
    void DrawOthers(const TrucoViewDto& view);
    void DrawMyHand(const TrucoViewDto& view);

    /// None unless a hand is being dealt.
    std::optional<CardFlight> DealFlight(float delay, float duration, float scale, float arc) const;
    /// A card, over its glow when it has one. Both take the flight.
    Node& AddCard(const TrucoCardDto& card, Vec2 center, float width, std::optional<CardFlight> flight,
                  std::optional<Color> glow = {});

    UiKit& _app;
    Routines& _flights;
    std::function<void(int)> _playCard;
    Ref<Node> _dyn;

    /// The trick and the seat of each card of this hand that has been shown.
    std::set<std::pair<int, int>> _seenPlayed;
    std::vector<Vec2> _handPosT;
    std::optional<Vec2> _playFromT;
    std::optional<int> _animHand;
    bool _animSkip = false;
    bool _dealNow = false;
};

}  // namespace Devaze::Game
