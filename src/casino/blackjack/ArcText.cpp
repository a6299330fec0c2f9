/*
 * Prints a text along a curved row of the felt, one rotated label for each character. The curve is
 * sampled into points with running lengths, so a distance along it can be turned into a position
 * by binary search. Character widths are estimates in ems, and their sum is what centres the text.
 */
#include "casino/blackjack/ArcText.h"

#include "casino/widgets/CasinoText.h"
#include "ui/catalog/BjTable25D.h"

namespace Devaze::Game {
namespace {

constexpr int kSegments = 480;

/// From left to right.
struct SampledArc {
    std::array<Vec2, kSegments + 1> points;
    /// From the left end to each point.
    std::array<float, kSegments + 1> lengths{};
};

SampledArc ArcThrough(float centerRow) {
    const float scale = BjTable25D::EllipseScaleForY(centerRow);
    SampledArc arc;
    for (int index = 0; index <= kSegments; ++index) {
        // The angle falls from pi/2 + 1 to pi/2 - 1 radians, so index 240 is the middle of the
        // arc.
        arc.points[index] = BjTable25D::ArcAt(scale, kPi / 2 + 1 - 2.f * index / kSegments);
        if (index > 0) arc.lengths[index] = arc.lengths[index - 1] + distance(arc.points[index], arc.points[index - 1]);
    }
    return arc;
}

/// In ems.
float AdvanceOf(char character) {
    if (character == ' ') return 0.32f;
    return character == '.' || character == '1' || character == 'I' ? 0.34f : 0.66f;
}

void PlaceOnArc(Label& label, const SampledArc& arc, float along, Vec2 size) {
    // The first and last entries are left out of the search, so end stays within 1 and kSegments
    // and end - 1 is a valid index even for a distance off the arc.
    const auto reached = std::lower_bound(arc.lengths.begin() + 1, arc.lengths.end() - 1, along);
    const int end = static_cast<int>(reached - arc.lengths.begin());
    const float share = InverseLerp(arc.lengths[end - 1], arc.lengths[end], along);
    const Vec2 center = Lerp(arc.points[end - 1], arc.points[end], share);
    // A chord over up to seven segments gives the slope, cut short at the ends of the arc.
    const Vec2 chord = arc.points[std::min(end + 3, kSegments)] - arc.points[std::max(end - 4, 0)];

    PlaceCentered(label, center, size);
    label.SetRotation(-std::atan2(chord.y, chord.x) * kRadToDeg);
    label.SetScale(Vec2{1, 0.85f} * BjTable25D::Persp(center.y));
}

}  // namespace

void BuildArcText(UiKit& app, Node& stage, std::string_view text, float centerRow, int size, Color color) {
    const SampledArc arc = ArcThrough(centerRow);
    const float em = size * BjTable25D::Persp(centerRow);
    float width = 0;
    for (const char character : text) width += em * AdvanceOf(character);

    // Half of the spare length goes on each side: an arc of 1000 and a text of 400 start at 300.
    float along = (arc.lengths.back() - width) / 2;
    for (const char character : text) {
        const float advance = em * AdvanceOf(character);
        if (character != ' ') {
            Label& label = ShadowText(app, stage, "Arc", size, Align::Center, color).SetText({&character, 1});
            PlaceOnArc(label, arc, along + advance / 2, {1.2f * size, 1.6f * size});
        }
        along += advance;
    }
}

}  // namespace Devaze::Game
