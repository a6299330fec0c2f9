/*
 * Draws the wheel as a stack of images and moves it by time alone. Build shows either the shipped
 * disc or up to kMaxSegments drawn slices, and sets _count, on which all segment angles depend.
 * Spin only fixes the final angle and the start time; Tick turns the wheel until it gets there,
 * and IsSpinning then becomes false. Celebrate starts the win clock that the lamps, glow and
 * highlight follow, and Reset or the next Spin clears it.
 */
#include "store/rewards/WheelFace.h"

#include "platform/core/Random.h"
#include "ui/art/Shapes.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using namespace WheelLook;

constexpr int LampCount = 24;
// The drawn rim is a gold disc of radius 376 under a navy one of 366, so 371 puts the lamps in the
// middle of the gold band.
constexpr float LampRadius = 381, kDrawnLampRadius = 371;
constexpr float kLampStep = 360.f / LampCount;
constexpr float PointerHinge = 449;
constexpr float PointerMax = 24;

// Whole turns, so they don't affect where the wheel stops.
constexpr float kSpinDegrees = 5 * 360;
constexpr float kStopJitter = 0.32f;  // of a segment
constexpr double kTickGapSeconds = 0.035;
constexpr float kIdleGlow = 0.16f;
constexpr Color kLabelOutline{0.08f, 0.05f, 0.01f, 0.9f};

Sprite Circle() {
    static const Sprite circle = ProcTex::Plain(ProcTex::Circle(512, kWhite, kWhite, 0));
    return circle;
}

Image& AddCentered(const UiKit& app, Node& parent, std::string_view name, Sprite sprite, float size,
                   Color tint = kWhite) {
    return PlaceCentered(app.Img(parent, name, std::move(sprite), tint), kCenter, {size, size});
}

/// A cosine between 0 and 1.
float Pulse(float radians) {
    return 0.5f + 0.5f * std::cos(radians);
}

}  // namespace

WheelFace::WheelFace(const UiKit& app, Node& parent) {
    _glow = AddCentered(app, parent, "Glow", Spotlight(), 1240, {1, 0.83f, 0.42f, kIdleGlow});
    const Sprite rim = Art("aro");
    // These full discs would cover the wheel if they were added after it. The pictured rim is
    // added later instead, over the wheel's edge.
    if (!rim) {
        AddCentered(app, parent, "Rim", Circle(), 752, Lux::Gold);
        AddCentered(app, parent, "RimIn", Circle(), 732, Lux::Navy);
    }
    BuildDisc(app, parent);
    if (const Sprite glass = Art("vidro")) AddCentered(app, parent, "Glass", glass, 2 * Radius);
    if (rim) AddCentered(app, parent, "Rim", rim, 880);
    BuildLamps(app, parent);
    BuildHub(app, parent);
    BuildPointer(app, parent);
    // An empty wheel hides slices, labels and dividers until real data arrives, and leaves _count
    // at 1.
    Build({});
}

void WheelFace::BuildDisc(const UiKit& app, Node& parent) {
    _wheel = PlaceCentered(parent.Add("Wheel"), kCenter, Vec2(2 * Radius));
    _disc = Stretch(app.Img(_wheel, "Disc", Art("roda")));
    // Separate loops keep the layers whole: no slice can cover a neighbour's label, and the
    // dividers lie above both.
    for (Segment& segment : _segments) segment.slice = Stretch(app.Img(_wheel, "Slice", Circle()));
    for (Segment& segment : _segments) {
        segment.label = app.T(_wheel, "Sub", 30, Align::Center, Lux::GoldLight, FontStyle::Bold);
        segment.label->SetSize({0.62f * Radius, 80});
    }
    for (Segment& segment : _segments) {
        segment.divider = app.Img(_wheel, "Divider", Lux::Gold);
        // Pinned by its bottom end to the wheel's centre, so that a rotation swings it round like
        // a clock hand.
        segment.divider->Pin(Anchor::Center, Anchor::Bottom, {0, 0}, {5, Radius});
    }
    _highlight = Stretch(app.Img(_wheel, "Highlight", Circle(), {1, 0.95f, 0.7f, 0}));
}

void WheelFace::BuildLamps(const UiKit& app, Node& parent) {
    const bool onArtRim = static_cast<bool>(Art("aro"));
    const Sprite art = Art("lampada_acesa");
    for (int i = 0; i < LampCount; ++i) {
        Image& lamp = app.Img(parent, "Lamp" + std::to_string(i), art ? art : Spotlight(),
                              (art ? kWhite : Color{1, 0.85f, 0.4f}).WithAlpha(0.3f));
        // The half step puts the first lamp at 7.5 degrees, so the top, where the pointer is,
        // falls between two lamps.
        const Vec2 place = kCenter + Direction((i + 0.5f) * kLampStep) * (onArtRim ? LampRadius : kDrawnLampRadius);
        _lamps.emplace_back(PlaceCentered(lamp, place, Vec2(onArtRim ? 88 : 30)));
    }
}

void WheelFace::BuildHub(const UiKit& app, Node& parent) {
    if (const Sprite art = Art("hub")) {
        AddCentered(app, parent, "Hub", art, 190);
    } else {
        AddCentered(app, parent, "Hub", Circle(), 96, Lux::Gold);
        AddCentered(app, parent, "HubIn", Circle(), 70, Lux::Navy);
    }
}

void WheelFace::BuildPointer(const UiKit& app, Node& parent) {
    if (const Sprite art = Art("ponteiro")) {
        _pointer = app.Img(parent, "Pointer", art);
        _pointer->Pin(Anchor::TopLeft, {0.5f, 0.75f}, {CenterX, -(CenterY - PointerHinge)}, {120, 168});
    } else {
        // Without a picture the pointer is a square turned by 45 degrees into a diamond.
        // UpdatePointer adds its swing to that base angle.
        _pointer = PlaceCentered(app.Img(parent, "Pointer", Lux::GoldHi), {CenterX, 170}, {52, 52});
        Stretch(app.Img(_pointer, "Edge", Lux::GoldDeep), Insets::All(8));
        _pointerBase = 45;
    }
    _pointer->SetRotation(_pointerBase);
}

void WheelFace::Build(const WheelDto& wheel) {
    // Step divides by _count, so it must not be 0. It is needed for the shipped disc too, since
    // Spin aims with it.
    _count = Clamp(Count(wheel.segments), 1, kMaxSegments);
    const bool baked = _disc->GetSprite() && Signature(wheel) == ArtSignature;
    _disc->SetActive(baked);
    for (int i = 0; i < kMaxSegments; ++i) {
        // The loop covers unused places as well, which hides what an earlier, longer wheel left
        // there.
        const bool drawn = !baked && i < Count(wheel.segments);
        _segments[i].slice->SetActive(drawn);
        _segments[i].label->SetActive(drawn);
        _segments[i].divider->SetActive(drawn);
        if (drawn) ShowSegment(wheel.segments[i], i);
    }
}

void WheelFace::ShowSegment(const WheelSegmentDto& segment, int index) {
    const auto& [slice, label, divider] = _segments[index];
    // Angles here run clockwise and node rotations the other way, hence the minus. With 9 segments
    // a step is 40 degrees, so segment 2 starts at 80 and its label sits at 100.
    divider->SetRotation(-index * Step());
    slice->SetRadialFill(1.f / _count).SetColor(ColorOf(segment, index, _count)).SetRotation(-index * Step());

    const float middle = (index + 0.5f) * Step();
    const Vec2 place = Direction(middle) * (0.64f * Radius);
    label->SetText(ShortLabel(segment)).SetFontSize(segment.kind == "ticket" ? 26 : 40);
    label->SetColor(IsJackpot(segment) ? Lux::Navy : Lux::GoldLight).SetPosition({place.x, -place.y});
    label->SetOutline(IsJackpot(segment) ? kClear : kLabelOutline, {2, -2});  // it would blot the dark figures
    label->SetRotation(-middle);
}

void WheelFace::Reset(double now) {
    _spinning = false;
    _winT0.reset();
    _angle = 0;
    _lastPin = 0;
    _pinT = -10;
    _idleT0 = now;
    _wheel->SetRotation(0);
    _highlight->Hide();
}

void WheelFace::Spin(int index, double now) {
    // An index out of range goes to the nearest segment. The jitter keeps the stop between 0.18
    // and 0.82 of the segment, off its dividers. With 9 segments, index 2 and no jitter, stop is
    // 2.5 and _spinTo is 1800 - 100 = 1700: a clockwise turn that brings the segment's middle from
    // 100 degrees to the top. Turn counts from angle 0, where Reset leaves the wheel.
    const float stop = Clamp(index, 0, _count - 1) + 0.5f - Random::Range(-kStopJitter, kStopJitter);
    _spinTo = kSpinDegrees - stop * Step();
    _spinStart = now;
    _spinning = true;
    _lastPin = 0;
    _winT0.reset();
    _highlight->Hide();
}

void WheelFace::Celebrate(int index, double now) {
    _winT0 = now;
    // Without a valid segment the lamps and the glow still celebrate, but no slice is lit.
    if (index < 0 || index >= _count) return;
    _highlight->SetRadialFill(1.f / _count).SetAlpha(0).SetRotation(-index * Step());
    _highlight->Show();
}

void WheelFace::Tick(double now) {
    // Turn comes first because the pointer and the lamps read the angle and pin time it sets.
    if (_spinning) Turn(now);
    UpdatePointer(now);
    UpdateLamps(now);
    UpdateWin(now);
}

void WheelFace::Turn(double now) {
    // This can pass 1 on the last frame; Ease clamps it, so the wheel lands exactly on _spinTo.
    const auto progress = static_cast<float>((now - _spinStart) / SpinSeconds);
    _angle = Lerp(0, _spinTo, Ease(progress));
    _wheel->SetRotation(-_angle);
    _spinning = progress < 1;

    const int pin = FloorToInt(_angle / Step());
    // Several pins passed within one frame count as one. Each such change flicks the pointer, but
    // the sound below keeps a minimum gap, or fast turning would pile up ticks.
    if (std::exchange(_lastPin, pin) == pin) return;
    _pinT = now;
    if (now - _lastTickSfx <= kTickGapSeconds) return;
    _lastTickSfx = now;
    Sfx::Play(Sfx::Kind::Tick, 0.5f, 1.1f);
}

/// It swings after each pin, and the next pin pushes it aside.
void WheelFace::UpdatePointer(double now) {
    const auto sincePin = static_cast<float>(now - _pinT);
    float flick = sincePin < 1.5f ? std::exp(-7 * sincePin) * std::cos(30 * sincePin) * PointerMax : 0;

    const float toNextPin = Step() - Clamp(Repeat(_angle, Step()), 0, Step());
    const float zone = std::min(0.4f * Step(), 10.f);
    // With 9 segments the zone is 10 degrees. At angle 35 the next pin is 5 away, so the pointer
    // is pushed by half of PointerMax, 12 degrees, unless it still swings further.
    if (toNextPin < zone) flick = std::max(flick, (1 - toNextPin / zone) * PointerMax);
    _pointer->SetRotation(_pointerBase + flick);
}

void WheelFace::UpdateLamps(double now) {
    for (int i = 0; i < LampCount; ++i) _lamps[i]->SetAlpha(LampAlpha(i, now));
}

float WheelFace::LampAlpha(int lamp, double now) const {
    const float sinceWin = SinceWin(now);
    // For 1.2 s all lamps blink together, then until 2.4 s neighbours alternate. After that the
    // idle breathing returns.
    if (sinceWin >= 0 && sinceWin < 1.2f) return FloorToInt(8 * sinceWin) % 2 == 1 ? 0.12f : 1;
    if (sinceWin >= 0 && sinceWin < 2.4f) return (FloorToInt(7 * sinceWin) + lamp) % 2 == 0 ? 1 : 0.2f;
    if (_spinning) {
        // The lights run at 0.4 of the wheel's speed, and every sixth lamp leads a fading tail. At
        // angle 150 lamps 4, 10, 16 and 22 are full, and lamp 3 is at about 0.59. Since 24 divides
        // by 6, the pattern closes round the rim.
        const float behindLitLamp = Repeat(0.4f * _angle / kLampStep - lamp, 6);
        return 0.1f + 0.9f * std::exp(-0.6f * behindLitLamp);
    }
    // Odd lamps are half a period off, so they dim while the even ones brighten.
    const auto breath = static_cast<float>(std::sin(kPi * (lamp % 2) + 1.7 * (now - _idleT0)));
    return 0.22f + 0.78f * (0.5f + 0.5f * breath);
}

void WheelFace::UpdateWin(double now) {
    const float sinceWin = SinceWin(now);
    if (sinceWin < 0) {
        _glow->SetAlpha(kIdleGlow);
        return;
    }
    // The pulse weakens for about 2.1 s, then keeps 0.35 of its strength until the win is cleared.
    _glow->SetAlpha(0.2f + 0.16f * Pulse(5 * sinceWin) * std::max(std::exp(-0.5f * sinceWin), 0.35f));
    _highlight->SetAlpha(0.16f + 0.16f * Pulse(6 * sinceWin));
}

}  // namespace Devaze::Game
