#pragma once

#include <map>

#include "casino/blackjack/BlackjackState.h"
#include "platform/core/Routine.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

class BlackjackDealer;

/// The cards on the blackjack table, with their totals and results. Every drawing starts afresh, and animates only the
/// cards that the one before did not show; none while `CasinoUi::Instant` is set.
class BlackjackHands {
public:
    /// `summary` is the line that tells the player's result.
    BlackjackHands(UiKit& app, Node& stage, BlackjackDealer& dealer, Label& summary);

    /// Returns for how many seconds cards will be moving; 0 when none moves.
    float DrawHands(const BjTableDto& view);
    /// A new round: every card will count as new.
    void ForgetCards() { _shown.clear(); }
    /// Also drops the summary and the sounds that were still to come.
    void ClearHandLayer();

private:
    struct HandPos;
    using Shown = std::map<std::string, std::string>;

    static std::vector<HandPos> LayOut(const BjTableDto& view);
    void DealCards(const BjTableDto& view, const std::vector<HandPos>& hands);
    void AddCard(const std::string& key, const std::string& code, Vec2 center, float width, const Shown& before);
    void Highlight(const HandPos& pos, bool mine);
    void DrawTotals(const BjTableDto& view, const std::vector<HandPos>& hands);
    void Badge(Vec2 center, int total, Color color, float delay);
    void ResultBanner(const HandPos& pos, float delay);
    void SumUp(const BjTableDto& view, const BjSeatDto& me, float delay);
    void Later(Node& widget, float delay);

    UiKit& _app;
    BlackjackDealer& _dealer;
    Ref<Node> _handLayer;
    Ref<Label> _summary;
    Routines _routines;

    /// The card code in each slot: "s2h0c1" for a seat's hand, "d0" for the dealer's.
    Shown _shown;
    /// When the next new card starts to move, from the start of this drawing.
    float _dealDelay = 0;
};

}  // namespace Devaze::Game
