/*
 * Builds the dealer from nested pictures and moves it frame by frame. Deals and reaches enter a
 * small queue with a start time and an aim; `Tick` first runs the release callbacks that are due,
 * then poses the arm from the running gesture, then updates blinking and the face. The freezing
 * calls set `_manual`, which stops `Tick` until a new gesture or `Rest` clears it. `Build` has to
 * come before anything that measures from the shoulder.
 */
#include "table/DealerRig.h"

#include <limits>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "ui/art/ArtCache.h"

namespace Devaze::Game {
namespace {

// Points of the pictures, in their pixels from the top-left corner. All pieces share one square.
constexpr float kPieceSize = 512;
// Cuts the lowest 63 of the body's 512 pixels.
constexpr float kBodyClipHeight = 449;
constexpr Vec2 kShoulder{360, 282};
constexpr Vec2 kElbow{380, 395.3f};
constexpr Vec2 kWrist{280, 391.8f};
constexpr Vec2 kHandTip{240, 393};
constexpr Vec2 kNeck{256, 222};
constexpr Vec2 kBodyPivot{256, 358};

constexpr const char* kHeadNames[] = {"neutra", "sorriso", "triste", "surpresa", "piscando"};
constexpr const char* kHandNames[] = {"aberta", "carta", "flick"};

/// Where an arm with no aim throws, in degrees clockwise from the right.
constexpr float kAimBaseAngle = 57.3f;
constexpr float kDefaultCycle = 0.35f;
constexpr double kBlinkSeconds = 0.12;

// The cache is shared by all rigs.
Sprite Piece(const std::string& name) {
    static ArtCache<> pieces;
    return pieces.Get(name, [&] { return Sprite(Texture::Load("DealerArt/dealer_" + name)); });
}

/// An image without a picture would be a white square.
void ShowPiece(Image& image, const Sprite& picture) {
    image.SetSprite(picture).SetVisible(static_cast<bool>(picture));
}

/// Between the pictures' y, which runs down, and the nodes'.
Vec2 FlipY(Vec2 point) {
    return {point.x, -point.y};
}

Node& AddRoot(Node& parent, std::string_view name) {
    Node& root = parent.Add(name);
    root.Pin(Anchor::TopLeft, {}, {kPieceSize, kPieceSize});
    return root;
}

/// A piece that fills its parent and turns about the joint.
Image& AddPiece(Node& parent, std::string_view name, const Sprite& picture, Vec2 joint) {
    // The pivot is a share of the square: the shoulder lies 360 / 512 = 0.70 from the left and 282
    // / 512 = 0.55 below the top. As child and parent cover the same square, the pieces line up
    // without offsets, and turning one carries along those attached to it.
    Image& image = parent.Add<Image>(name);
    image.SetPivot(Anchor::TopLeft + FlipY(joint) / kPieceSize);
    image.Span(Anchor::BottomLeft, Anchor::TopRight);
    ShowPiece(image, picture);
    return image;
}

double NextBlinkAfter(double now) {
    return now + Random::Range(2.5f, 5);
}

}  // namespace

bool DealerRig::Available() {
    return Piece("corpo") && Piece("braco_sup");
}

// Gestures, blinks and expressions are timed by this clock, so a change of `ClockOffset` shifts
// them together. Only the smoothing of the head's tilt uses the frame time.
double DealerRig::Now() {
    return Clock::Now() + ClockOffset;
}

// `between` runs after the body is added and before the arm, so nodes it adds to the same parent
// come between the two in child order.
void DealerRig::Build(Node& parent, const Callback& between) {
    for (int i = 0; i < Count(_heads); ++i) _heads[i] = Piece(std::string("cabeca_") + kHeadNames[i]);
    for (int i = 0; i < Count(_hands); ++i) _hands[i] = Piece(std::string("mao_") + kHandNames[i]);

    _bodyRoot = AddRoot(parent, "DealerBody");
    // Three squares wide, so that only the bottom is cut.
    Node& clip = _bodyRoot->Add("Clip");
    clip.Pin(Anchor::TopLeft, {-kPieceSize, 0}, {3 * kPieceSize, kBodyClipHeight});
    clip.SetMask(Node::Mask::Rectangle);
    _body = AddPiece(clip, "Corpo", Piece("corpo"), kBodyPivot);
    // `AddPiece` has stretched the body over the clip, which is three squares wide. This brings it
    // back to one square and moves it one to the right, undoing the clip's shift to the left.
    _body->Pin(Anchor::TopLeft, _body->Pivot(), Vec2{kPieceSize, 0} + FlipY(kBodyPivot), {kPieceSize, kPieceSize});
    _head = AddPiece(_body, "Cabeca", _heads[0], kNeck);
    _lidsImg = AddPiece(_head, "Palpebras", Piece("palpebras"), kNeck);

    if (between) between();

    _armRoot = AddRoot(parent, "DealerArm");
    _arm = AddPiece(_armRoot, "Braco", Piece("braco_sup"), kShoulder);
    _fore = AddPiece(_arm, "Antebraco", Piece("antebraco"), kElbow);
    _hand = AddPiece(_fore, "Mao", _hands[DealerMotion::kOpenHand], kWrist);

    _nextBlink = NextBlinkAfter(Now());
    Rest();
}

// Body and arm have separate roots, so they must be moved and scaled alike or the shoulder comes
// apart. A size of 256 gives a scale of 0.5.
void DealerRig::Place(Vec2 anchor, Vec2 topLeft, float size) {
    for (Node* root : {_bodyRoot.Get(), _armRoot.Get()}) {
        if (!root) continue;
        root->SetAnchors(anchor, anchor);
        root->SetPosition(topLeft);
        root->SetScale(size / kPieceSize);
    }
}

void DealerRig::SetVisible(bool on) {
    if (_bodyRoot) _bodyRoot->SetActive(on);
    if (_armRoot) _armRoot->SetActive(on);
}

// Gestures

Vec2 DealerRig::FromShoulder(Vec2 target) const {
    // The result is in picture pixels with y downwards, whatever the rig's place and scale on the
    // screen.
    return FlipY(_armRoot->FromScreen(target)) - kShoulder;
}

float DealerRig::AimAt(Vec2 target) const {
    const Vec2 way = FromShoulder(target);
    const float turn = std::atan2(way.y, way.x) * kRadToDeg - kAimBaseAngle;
    return Clamp(Repeat(turn + 180, 360) - 180, -45, 55);
}

// Counts back from the release to the start. At a distance of 650 `farness` is 0.5, so the default
// cycle lasts 0.35 * 1.02 = 0.357 s and releases after 0.25 s. The result is the time until the
// motion starts; it is negative when `releaseIn` is shorter than that, and the arm then joins the
// motion partway to release on time.
float DealerRig::DealToWorld(Vec2 target, float releaseIn, float cycle, Callback onRelease) {
    if (!_arm || Instant) {
        // Here the callback runs before the method returns, so a caller must be ready for it by
        // then.
        if (onRelease) onRelease();
        return 0;
    }
    const float farness = InverseLerp(200, 1100, glm::length(FromShoulder(target)));
    const float duration = (cycle > 0 ? cycle : kDefaultCycle) * Lerp(0.92f, 1.12f, farness);
    const float startsIn = releaseIn - DealerMotion::kReleaseMoment * duration;
    Enqueue({.start = Now() + startsIn, .dur = duration, .aim = AimAt(target), .onRelease = std::move(onRelease)});
    return startsIn;
}

void DealerRig::ReachTo(Vec2 target, float delay) {
    if (!_arm || Instant) return;
    // The arm is stretched out when `delay` ends, 0.4 * 0.35 = 0.14 s after the start. With no
    // delay the start lies that far in the past.
    const float startsIn = std::max(delay, 0.f) - DealerMotion::kExtendedMoment * kDefaultCycle;
    Enqueue({.kind = Gesture::Kind::Reach, .start = Now() + startsIn, .dur = kDefaultCycle, .aim = AimAt(target)});
}

// Tries on the release pose, reads where the fingertips are and puts the old pose back, all within
// one call, so no frame shows it. The tip is measured from the wrist because the hand's pivot is
// there.
Vec2 DealerRig::ReleaseWorld(Vec2 target) {
    if (!_arm) return target;
    const Pose shown = _cur;
    Apply(DealerMotion::EvalDeal(DealerMotion::kReleaseMoment, AimAt(target)));
    const Vec2 tip = _hand->ToScreen(FlipY(kHandTip - kWrist));
    Apply(shown);
    return tip;
}

// A new gesture ends a freeze. When the queue is full, the oldest entry makes room.
void DealerRig::Enqueue(Gesture gesture) {
    _manual = false;
    if (_count == kQueueSize) {
        std::shift_left(_queue.begin(), _queue.end(), 1);
        --_count;
    }
    gesture.id = _nextId++;
    _queue[_count++] = std::move(gesture);
}

void DealerRig::ClearQueue() {
    // The count is 0 before the entries are overwritten. Resetting them also frees what their
    // callbacks hold, without calling them.
    std::fill_n(_queue.begin(), std::exchange(_count, 0), Gesture{});
}

void DealerRig::ReleaseUntil(double time) {
    // A callback may change the queue, so each search starts afresh. What it adds waits for the next frame.
    const auto isDue = [&, firstNewId = _nextId](const Gesture& gesture) {
        return gesture.onRelease && gesture.id < firstNewId &&
               time - gesture.start >= DealerMotion::kReleaseMoment * gesture.dur;
    };
    while (true) {
        const auto due = std::find_if(_queue.begin(), _queue.begin() + _count, isDue);
        if (due == _queue.begin() + _count) return;
        // The callback is taken out before it runs, so it can't run twice and the search comes to
        // an end. `due` must not be used afterwards, since the callback may have shifted the
        // queue.
        Guarded(std::exchange(due->onRelease, nullptr));
    }
}

// `_cur` has to match what is on the nodes: it decides whether the hand picture changes, and the
// next gesture sets out from it.
void DealerRig::Apply(const Pose& pose) {
    _arm->SetRotation(pose.s);
    _fore->SetRotation(pose.e);
    _hand->SetRotation(pose.w);
    if (pose.hand != _cur.hand) ShowPiece(_hand, _hands[pose.hand]);
    _cur = pose;
}

// Expressions

void DealerRig::Emote(Expr expression, float hold, float delay) {
    _expr = expression;
    _exprFrom = Instant ? Now() : Now() + delay;
    // 0 means no end. With a delay of 0.5 and a hold of 2 the expression shows from 0.5 to 2.5 s.
    // An immediate one is also drawn below, without waiting for a frame.
    _exprUntil = hold > 0 ? Now() + delay + hold : 0;
    if (_head && (delay <= 0 || Instant)) ShowHead(expression);
}

void DealerRig::ShowHead(Expr expression) {
    const Sprite& own = _heads[static_cast<int>(expression)];
    // A head whose picture is missing falls back to the neutral one.
    const Sprite& picture = own ? own : _heads[static_cast<int>(Expr::Neutral)];
    if (picture != _head->GetSprite()) ShowPiece(_head, picture);
}

// Holding and resting

void DealerRig::FreezeDeal(float t, Vec2 target) {
    _manual = true;
    // Pending release callbacks are dropped here, not run.
    ClearQueue();
    if (_arm) Apply(DealerMotion::EvalDeal(t, AimAt(target)));
}

void DealerRig::FreezeExpr(Expr expression) {
    _manual = true;
    if (!_head) return;
    ShowHead(expression);
    _lidsImg->Hide();
}

// Drops waiting callbacks unrun; `FinishAll` is the way to run them first. The state is reset even
// before `Build`, and the nodes only once they exist.
void DealerRig::Rest() {
    _manual = false;
    ClearQueue();
    _expr = Expr::Neutral;
    _exprUntil = 0;
    _tilt = 0;
    _lastGesture = -1;
    if (!_arm) return;
    Apply({});
    ShowHead(Expr::Neutral);
    _lidsImg->Hide();
    _body->SetScale(1);
}

void DealerRig::FinishAll() {
    // At infinite time every callback queued so far is due, even that of a gesture yet to start.
    ReleaseUntil(std::numeric_limits<double>::infinity());
    // Read after the callbacks, so that an expression set by one of them outlives the `Rest`
    // below.
    const Expr expression = _expr;
    const double until = _exprUntil;
    Rest();
    _expr = expression;
    _exprUntil = until;
}

// Every frame

void DealerRig::Tick() {
    if (_manual || !_arm) return;
    const double now = Now();
    // Comes before the arm, because `TickArm` removes a finished gesture only once its callback is
    // gone. A long frame that skips the whole motion thus still releases the card.
    ReleaseUntil(now);
    TickArm(now);
    TickBlink(now);
    TickFace(now);
    _body->SetScale({1, 1 + 0.008 * std::sin(1.848 * now)});  // breathing
}

void DealerRig::TickArm(double now) {
    const auto isOver = [&](const Gesture& gesture) { return !gesture.onRelease && now - gesture.start > gesture.dur; };
    _count = static_cast<int>(std::remove_if(_queue.begin(), _queue.begin() + _count, isOver) - _queue.begin());

    Gesture* active = nullptr;
    for (Gesture& gesture : std::span(_queue).first(_count)) {
        // Of the gestures that have started, the one queued last wins, even if an earlier one is
        // still running.
        if (now >= gesture.start) active = &gesture;
    }
    if (!active) {
        // Forgets the last gesture, so that the next one takes its starting pose from the arm.
        _lastGesture = -1;
        Apply({});
        return;
    }

    // A gesture that takes over sets out from wherever the arm is.
    if (std::exchange(_lastGesture, active->id) != active->id) active->from = _cur;
    const auto eval = active->kind == Gesture::Kind::Deal ? DealerMotion::EvalDeal : DealerMotion::EvalReach;
    Apply(eval(static_cast<float>(now - active->start) / active->dur, active->aim, active->from));
}

// `_blinkEnd` is 0 while the eyes are open. A blink lasts 0.12 s, and the next is drawn 2.5 to 5 s
// after it ends.
void DealerRig::TickBlink(double now) {
    if (_blinkEnd > 0 && now >= _blinkEnd) {
        _blinkEnd = 0;
        _nextBlink = NextBlinkAfter(now);
    } else if (_blinkEnd == 0 && now >= _nextBlink) {
        _blinkEnd = now + kBlinkSeconds;
    }
}

void DealerRig::TickFace(double now) {
    if (_exprUntil > 0 && now >= _exprUntil) {
        _expr = Expr::Neutral;
        _exprUntil = 0;
    }
    // Until its delay is over, a new expression shows as neutral.
    const Expr shown = now >= _exprFrom ? _expr : Expr::Neutral;

    // A smile blinks with a head of its own, and surprise does not blink.
    const bool blinking = _blinkEnd > 0;
    ShowHead(blinking && shown == Expr::Smile ? Expr::Blink : shown);
    _lidsImg->SetActive(blinking && shown != Expr::Smile && shown != Expr::Surprise);

    const float sway = static_cast<float>(0.6 * std::sin(0.9 * now));
    // A smile and sadness lean the head to fixed angles; the other expressions let it sway by up
    // to 0.6 degrees.
    const float tilt = shown == Expr::Smile ? 2.5f : shown == Expr::Sad ? -2 : sway;
    // Closes the same share of the gap per second at any frame rate: at 60 frames a second, 1 -
    // exp(-0.1), about 9.5 percent a frame.
    _tilt = Lerp(_tilt, tilt, 1 - std::exp(-6 * Clock::Delta()));
    _head->SetRotation(_tilt);
}

}  // namespace Devaze::Game
