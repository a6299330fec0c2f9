#pragma once

#include "casino/blackjack/BlackjackFx.h"
#include "casino/blackjack/DealerFigure.h"

namespace Devaze::Game {

class DealerRig;

/// The dealer at the top of the blackjack table, with the rail, the chip rack and the shoe. She is the puppet when its
/// pictures ship with the app, and otherwise a `DealerFigure`. Targets are stage points, and delays are seconds.
class BlackjackDealer : public Behaviour {
public:
    void Build(UiKit& app, Node& stage);
    /// The puppet's arm passes over all that has been built so far.
    void ArmToFront();

    /// How long before she can let go of a first card, and from one card to the next.
    float Lead() const;
    float Step() const;
    /// How a card dealt to the target leaves her.
    BlackjackFx::Launch ReleaseFrom(Vec2 target) const;

    /// The card leaves her hand after the delay.
    void Deal(float delay, Vec2 target);
    void Reveal(float delay, Vec2 target);
    void React(DealerMood mood, float delay);
    void CancelQueued();
    void ResetPose();

    /// The props are painted when the table first shows.
    void OnEnable() override;

private:
    bool UsesRig() const { return _rig != nullptr; }
    void BuildProps(UiKit& app);
    Vec2 ToWorld(Vec2 stagePoint) const;

    Ref<Node> _stage;
    Ref<Image> _rail, _rack, _shoe;
    /// One of the two is null.
    DealerRig* _rig = nullptr;
    DealerFigure* _figure = nullptr;
};

}  // namespace Devaze::Game
