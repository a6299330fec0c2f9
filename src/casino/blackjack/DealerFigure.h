#pragma once

#include <deque>
#include <functional>

#include "ui/art/DealerBust.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// How the dealer takes the player's result: she is glad when the house wins.
enum class DealerMood { Happy, Sorry, Nod, Surprised };

/// The blackjack dealer drawn in code: a bust that breathes, blinks and tilts, and two arms. Delays are in seconds.
class DealerFigure : public Behaviour {
public:
    /// Angles are degrees: clockwise for the arms, counter-clockwise for the tilt. Arm scales are of their length.
    struct Pose {
        float angleR = 1, scaleR = 0.85f;
        float angleL = 8, scaleL = 0.5f;
        float tilt = 0;
        ProcTex::DealerFace face = ProcTex::DealerFace::Neutral;
    };

    /// What `between` adds is drawn above the bust and below the arms.
    DealerFigure(UiKit& app, Node& stage, const std::function<void()>& between);

    void Deal(float delay);
    void Reveal(float delay);
    void React(DealerMood mood, float delay);
    void CancelQueued() { _queue.clear(); }
    void ResetPose();

    void OnEnable() override;
    void Tick() override;

private:
    struct Gesture {
        enum class Kind { Deal, Reveal, React };

        Kind kind = Kind::Deal;
        double start = 0;
        float duration = 0;
        DealerMood mood = DealerMood::Nod;
    };

    void Enqueue(const Gesture& gesture);
    bool IsBlinking(double now);
    /// `breath` stretches the bust, and `bob` raises it.
    void ApplyPose(const Pose& pose, float breath = 0, float bob = 0);

    Ref<Image> _bust, _armL, _armR;
    std::deque<Gesture> _queue;
    double _nextBlink = 0;
    double _blinkEnd = 0;
};

}  // namespace Devaze::Game
