#pragma once

#include <functional>

#include "platform/widgets/Behaviour.h"
#include "platform/widgets/Image.h"
#include "table/DealerMotion.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// A cut-out dealer on a canvas: a body with an exchangeable head, and one jointed arm that deals and reaches. It
/// exists only when its pictures ship with the app, and moves while the node it is attached to is shown.
///
///     if (DealerRig::Available()) {
///         _dealer = &canvas.Add("DealerRigCtl").Attach<DealerRig>();
///         _dealer->Build(canvas);
///     }
///
/// World points are screen pixels, as `Node::ToScreen` gives them. Times are seconds on `Now`.
class DealerRig : public Behaviour {
public:
    enum class Expr { Neutral, Smile, Sad, Surprise, Blink };
    using Pose = DealerMotion::Pose;
    using Callback = std::function<void()>;

    /// The body and the upper arm have pictures. Any other missing piece is left out of the puppet.
    static bool Available();
    static double Now();
    static inline float ClockOffset = 0;

    /// Gestures are skipped and expressions show at once.
    bool Instant = false;

    /// What `between` adds is drawn above the body and below the arm; `BodyRoot` exists by then.
    void Build(Node& parent, const Callback& between = {});
    /// Hangs the puppet's square, `size` wide, by its top-left corner.
    void Place(Vec2 anchor, Vec2 topLeft, float size);
    void SetVisible(bool on);
    /// Each is the pictures' square of 512, with the pivot at its top-left corner.
    Node& BodyRoot() const { return *_bodyRoot; }
    Node& ArmRoot() const { return *_armRoot; }

    /// Queues a deal of about `cycle` seconds whose card leaves the hand `releaseIn` seconds from now. Returns when
    /// the motion starts, counted from now.
    float DealToWorld(Vec2 target, float releaseIn, float cycle, Callback onRelease = {});
    /// Where the card of a deal towards the target leaves the hand.
    Vec2 ReleaseWorld(Vec2 target);
    /// Queues a reach whose arm is stretched out `delay` seconds from now.
    void ReachTo(Vec2 target, float delay);
    /// Shows an expression after `delay`, for `hold` seconds, or with 0 until the next one.
    void Emote(Expr expression, float hold, float delay = 0);

    /// These hold the whole puppet still until the next gesture or `Rest`.
    void FreezeDeal(float t, Vec2 target);
    void FreezeExpr(Expr expression);

    /// Drops the queued gestures and the expression.
    void Rest();
    /// Releases every queued deal now and rests, keeping the expression.
    void FinishAll();

    void Tick() override;

private:
    static constexpr int kQueueSize = 48;

    struct Gesture {
        enum class Kind { Deal, Reach };

        Kind kind = Kind::Deal;
        int id = 0;
        double start = 0;
        float dur = 0;
        float aim = 0;
        Callback onRelease;  ///< Empty once released.
        Pose from;
    };

    Vec2 FromShoulder(Vec2 target) const;
    float AimAt(Vec2 target) const;
    void Enqueue(Gesture gesture);
    void ClearQueue();
    void ReleaseUntil(double time);
    void Apply(const Pose& pose);
    void ShowHead(Expr expression);
    void TickArm(double now);
    void TickBlink(double now);
    void TickFace(double now);

    Ref<Node> _bodyRoot, _armRoot;
    Ref<Image> _body, _head, _lidsImg, _arm, _fore, _hand;
    std::array<Sprite, 5> _heads;
    std::array<Sprite, 3> _hands;

    std::array<Gesture, kQueueSize> _queue;
    int _count = 0;
    int _nextId = 1;
    int _lastGesture = -1;
    Pose _cur;
    bool _manual = false;

    Expr _expr = Expr::Neutral;
    double _exprFrom = 0;
    double _exprUntil = 0;  ///< 0: no end
    double _nextBlink = 0;
    double _blinkEnd = 0;  ///< 0: not blinking
    float _tilt = 0;
};

}  // namespace Devaze::Game
