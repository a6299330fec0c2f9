/*
 * Finds labels, fields and named nodes as a player would pick them out, and turns a find into a
 * point to tap. Each lookup builds a new `Sight`, since an old one is out of date after a frame.
 * Texts and placeholders go through `Search`, whose ranked matches serve the questions, the
 * finders and the taps alike. A tap by text waits for a match, scrolls it into view, and then
 * tries points until one would reach the node. What cannot be found or reached ends in `Fail`,
 * which throws.
 */
#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "platform/core/Lists.h"
#include "platform/core/Text.h"
#include "platform/widgets/Pose.h"
#include "platform/widgets/ScrollView.h"
#include "support/ui/Sight.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Testing {
namespace {

using Visibility = Sight::Visibility;

// Seconds that a text or field gets to turn up before a tap or typing gives up.
constexpr double kTimeToAppear = 2;

// One find with the flags that rank it. `seen` is false for a node that would have to be scrolled
// to.
struct Match {
    Node* node = nullptr;
    bool exact = false;
    bool inControl = false;
    bool seen = false;
};

/// What `textOf` gives a text for, when that contains `wanted` and a player can get to see it. The best comes first.
template <class TextOf>
std::vector<Match> Search(std::string_view wanted, TextOf textOf) {
    const Sight sight;
    std::vector<Match> matches;
    // Going from front to back, together with the stable sort below, leaves the frontmost first
    // among equals.
    for (auto each = sight.Nodes().rbegin(); each != sight.Nodes().rend(); ++each) {
        const std::optional<std::string> text = textOf(**each);
        if (!text || !Text::Contains(*text, wanted)) continue;
        const Visibility visibility = sight.VisibilityOf(**each);
        if (visibility == Visibility::Unseen) continue;
        matches.push_back(
            {*each, *text == wanted, Enclosing<Control>(*each) != nullptr, visibility == Visibility::Seen});
    }
    // Tuples compare from the left, so an exact text outside a control and out of sight, (true,
    // false, false), still beats a partial one that is seen in a control, (false, true, true).
    std::ranges::stable_sort(matches, std::greater(),
                             [](const Match& match) { return std::tuple(match.exact, match.inControl, match.seen); });
    return matches;
}

std::vector<Match> LabelsWith(std::string_view text) {
    return Search(text, [](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label ? std::optional(label->VisibleText()) : std::nullopt;
    });
}

// The match is the field and not its placeholder label, so visibility is judged by the field, even
// when typed text replaces the placeholder.
std::vector<Match> FieldsWith(std::string_view placeholder) {
    return Search(placeholder, [](Node& node) {
        const auto* field = dynamic_cast<InputField*>(&node);
        return field ? std::optional(field->Placeholder().VisibleText()) : std::nullopt;
    });
}

/// Whether a tap at the point does what a player who aims at the node means.
bool TapReaches(const Sight& sight, Node& node, Vec2 point) {
    Node* hit = Input::NodeAt(point);
    // Inside a control any hit on that same control will do, for instance on its icon instead of
    // the label. A hit on nothing gives null and fails the comparison.
    if (const Control* control = Enclosing<Control>(&node)) return Enclosing<Control>(hit) == control;
    // A node outside a control is reached when nothing is hit, when the hit lies within the node,
    // or when the hit is not in front of it.
    if (!hit || hit->IsInside(node) || !sight.IsInFront(*hit, node)) return true;

    // A clear button laid over a tile stands for what it shows; a clear veil over the whole screen does not.
    const bool isVeil = Intersection(WholeScreen(), Inflated(hit->ScreenRect(), {1, 1})) == WholeScreen();
    // The hit must belong to a control, leave part of the screen free even after growing by one
    // pixel on each side, and not hide the node at this point.
    return Enclosing<Control>(hit) && !isVeil && !Sight::Covers(*hit, point);
}

// An inactive node does not count, but its children are still visited and count by their own
// state.
int ActiveUnder(const Node& node, std::string_view name) {
    int active = node.IsActive() && node.Name() == name;
    for (const auto& child : node.Children()) active += ActiveUnder(*child, name);
    return active;
}

}  // namespace

std::vector<std::string> UiDriver::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Label* label : Sight().Labels()) texts.push_back(label->VisibleText());
    return texts;
}

bool UiDriver::Sees(std::string_view text) const {
    return std::ranges::any_of(LabelsWith(text), &Match::seen);
}

bool UiDriver::SeesExactly(std::string_view text) const {
    return std::ranges::any_of(LabelsWith(text), [](const Match& match) { return match.seen && match.exact; });
}

bool UiDriver::Sees(const Node& node) const {
    return Sight().VisibilityOf(node) == Visibility::Seen;
}

std::vector<int> UiDriver::ListRows() const {
    const Sight sight;
    std::vector<int> rows;
    for (Node* node : sight.Nodes()) {
        const auto* view = dynamic_cast<ScrollView*>(node);
        if (!view || view->Name() != "ListView") continue;
        // These are the direct children of the content, counted without asking whether they are
        // active or in sight.
        rows.push_back(Count(view->Content().Children()));
    }
    return rows;
}

int UiDriver::ActiveInLists(std::string_view name) const {
    const Sight sight;
    int active = 0;
    for (Node* node : sight.Nodes()) {
        const auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->Name() == "ListView") active += ActiveUnder(view->Content(), name);
    }
    return active;
}

Label& UiDriver::FindLabel(std::string_view text) const {
    const std::vector<Match> matches = LabelsWith(text);
    if (matches.empty()) Fail(fmt::format("No text \"{}\"", text));
    return static_cast<Label&>(*matches.front().node);
}

Control& UiDriver::Find(std::string_view text) const {
    for (const Match& match : LabelsWith(text)) {
        // An exact text outside a control ranks above a partial one inside, so the first match may
        // have to be passed over.
        if (match.inControl) return *Enclosing<Control>(match.node);
    }
    Fail(fmt::format("No control bears \"{}\"", text));
}

InputField& UiDriver::FindField(std::string_view placeholder) const {
    const std::vector<Match> matches = FieldsWith(placeholder);
    if (matches.empty()) Fail(fmt::format("No field has the placeholder \"{}\"", placeholder));
    return static_cast<InputField&>(*matches.front().node);
}

Node& UiDriver::FindNode(std::string_view name, bool (*isWanted)(Node&)) const {
    const Sight sight;
    Node* best = nullptr;
    for (Node* node : sight.Nodes()) {
        if (node->Name() != name || !isWanted(*node)) continue;
        // The enum runs from `Unseen` to `Seen`, so a greater value is easier to see. Nodes come
        // from back to front, and `>=` lets the later one win a tie. Unlike `Search`, this also
        // accepts an unseen node when there is nothing better.
        if (!best || sight.VisibilityOf(*node) >= sight.VisibilityOf(*best)) best = node;
    }
    if (!best) Fail(fmt::format("No shown node of that type is named \"{}\"", name));
    return *best;
}

void UiDriver::ScrollTo(Node& node) {
    const auto* label = dynamic_cast<Label*>(&node);
    // A label's text may fill only a corner of its rectangle, so the middle of the text is what
    // has to come into sight.
    const Vec2 middle = (label ? label->TextRect() : node.LocalRect()).Center();
    for (auto* view = Enclosing<ScrollView>(node.Parent()); view; view = Enclosing<ScrollView>(view->Parent())) {
        const Rect window = view->LocalRect();
        // Worked out anew for each view, from the innermost outwards, because scrolling an inner
        // view has moved the node.
        const Vec2 place = view->FromScreen(node.ToScreen(middle));
        const Vec2 away = place - window.Center();
        const bool vertical = view->Options().axis == ScrollOptions::Axis::Vertical;
        // How far the content can travel. At 0 or less it fits the window, and skipping it also
        // avoids a division by zero.
        const float length = (view->Content().LocalRect().Size() - window.Size())[vertical ? 1 : 0];
        if (window.Contains(place) || length <= 0) continue;
        // Progress grows downwards while y grows upwards, hence the minus. With a window of 400
        // and content of 1000 the travel is 600, so a node 300 below the middle adds 300 / 600 =
        // 0.5.
        view->SetProgress(view->Progress() + (vertical ? -away.y : away.x) / length);
    }
}

Vec2 UiDriver::PointToTap(Node& node) const {
    const Sight sight;
    const Rect area = Sight::VisibleRect(node);
    if (!node.IsShown() || !HasArea(area)) Fail(Sight::PathOf(node) + " is not on the screen");

    // The middle comes first, then points a fifth in from each side, for nodes that are partly
    // overlaid. An area of 100 by 40 is tried at (50, 20), (20, 20), (80, 20), (50, 8) and (50,
    // 32).
    for (const Vec2 share : {Anchor::Center, Vec2(0.2f, 0.5f), Vec2(0.8f, 0.5f), Vec2(0.5f, 0.2f), Vec2(0.5f, 0.8f)}) {
        if (const Vec2 point = area.Min() + area.Size() * share; TapReaches(sight, node, point)) return point;
    }
    const Node* hit = Input::NodeAt(area.Center());
    Fail(fmt::format("A tap on {} would go to {}", Sight::PathOf(node), hit ? Sight::PathOf(*hit) : "nothing"));
}

void UiDriver::Tap(Node& node) {
    // Scrolling comes first, because the point is taken from where the node lies afterwards.
    ScrollTo(node);
    Tap(PointToTap(node));
}

void UiDriver::Tap(std::string_view text) {
    WaitUntil([&] { return !LabelsWith(text).empty(); }, kTimeToAppear, fmt::format("\"{}\" to tap", text));
    // Looked up again after the wait, whose frames may have changed the tree.
    Tap(FindLabel(text));
}

void UiDriver::TapNear(std::string_view text, std::string_view neighbour) {
    WaitUntil([&] { return !LabelsWith(text).empty() && !LabelsWith(neighbour).empty(); }, kTimeToAppear,
              fmt::format("\"{}\" near \"{}\"", text, neighbour));
    const Node& landmark = FindLabel(neighbour);

    // Nearest in the tree first, which keeps to the neighbour's own row; then nearest on the screen.
    const auto remoteness = [&](const Match& match) {
        // Counts the steps up from the landmark to the first node that also holds the match. If
        // both lie directly in one row that takes 1 step; a match in the next row takes 2, up to
        // the parent of both rows.
        int levels = 0;
        for (const Node* above = &landmark; above && !match.node->IsInside(*above); above = above->Parent()) ++levels;
        const Vec2 gap = glm::abs(match.node->ScreenRect().Center() - landmark.ScreenRect().Center());
        // False sorts before true, so negating `exact` puts whole texts first in a search for the
        // minimum.
        return std::tuple(!match.exact, levels, gap.x + gap.y);
    };
    // The wait above ensures that there is a match. On a full tie `min` keeps the first, which is
    // the one that `Search` ranked higher.
    Tap(*std::ranges::min(LabelsWith(text), {}, remoteness).node);
}

void UiDriver::Type(std::string_view placeholder, std::string_view text) {
    WaitUntil([&] { return !FieldsWith(placeholder).empty(); }, kTimeToAppear,
              fmt::format("the field \"{}\"", placeholder));
    Type(FindField(placeholder), text);
}

}  // namespace Devaze::Testing
