/*
 * Runs four bubbles and a floating win amount around one seat. Place picks a layout that the other
 * methods read, so it comes before Draw; it moves the result, reaction and chat line at once, but
 * the action bubble follows at the next Draw. Action and result follow the table state, while
 * reactions, chat lines and wins start with a Show call that records a start time. Tick turns the
 * ages since those times into scale, opacity and height, and hides what has run out.
 */
#include "table/view/SeatBubbles.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "table/TableChat.h"
#include "table/TableStyle.h"
#include "table/TableTexts.h"
#include "table/view/Props.h"
#include "ui/Formats.h"
#include "ui/kit/Lux.h"

namespace Devaze::Game {
namespace {

constexpr float kSpeechPopSeconds = 0.28f;
constexpr float kReactionAlpha = 0.92f, kChatAlpha = 0.94f;
constexpr Vec3 kFloatOrigin{0, 0.3f, -0.06f};
/// In UTF-16 units: more than the longest name of a hand, which has some 40. The bubble is sized to it.
constexpr int kLongestHandName = 60;

/// In characters and lines.
Vec2 ExtentOf(std::string_view text) {
    // The width is that of the longest line: "Two pair,\nkings and sevens" gives 16 by 2.
    const std::vector<std::string> lines = Text::Split(text, '\n');
    int longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, Text::Length(line));
    return {longest, lines.size()};
}

/// With markup.
std::string ResultText(const TableState& state, const PlayerViewDto& player) {
    // The cut comes before the escaping, so it cannot split an escape sequence. The colour tags
    // are added after it, or they would be escaped too.
    const std::string name = Text::Cut(player.handName, kLongestHandName);
    std::string text = EscapeMarkup(state.IsMe(player.userId) ? Text::Replace(name, ", ", ",\n") : name);
    // A player may have several payouts, and each gets its own line. Without a hand name the first
    // one starts the text, with no blank line above.
    for (const PayoutDto& payout : state.View.payouts) {
        if (payout.userId != player.userId) continue;
        text += fmt::format("{}<color=#{}>+{}</color>", text.empty() ? "" : "\n", ExtraFmt::GoodHex(), payout.amount);
    }
    return text;
}

}  // namespace

// Tick goes on calling this after the pop is over, so it counts on the easing to hold its end
// value for inputs above 1.
void SeatBubbles::Bubble::Pop(float seconds) const {
    const float size = TableStyle::EaseOutBack((Clock::Now() - start) / seconds);
    root.SetScale({size, size, 1});
}

void SeatBubbles::Bubble::Fade(float from, float until, float backingAlpha) const {
    // The ends are swapped so that the value falls from 1 at `from` to 0 at `until`. A reaction
    // 1.855 s old is halfway between 1.63 and 2.08: its text is at 0.5 and its backing at 0.92 ×
    // 0.5 = 0.46.
    const float left = InverseLerp(until, from, Clock::Now() - start);
    backing.SetAlpha(backingAlpha * left);
    text.SetAlpha(left);
    if (left <= 0) root.Hide();
}

SeatBubbles::Bubble SeatBubbles::BuildBubble(Object3D& face, std::string_view name, const BubbleLook& look) {
    Object3D& root = face.Add(name);
    root.Hide();
    return {root, Props::Quad(root, "Backing", {.texture = look.texture, .order = look.order, .color = look.color}),
            Props::Text(root, "Text", {look.textSize, look.textOrder, {0, 0, -0.03f}, &LuxFonts::BodyBold()})};
}

SeatBubbles::SeatBubbles(Object3D& face, const TableTextures& textures)
    : _action(BuildBubble(face, "Bubble", {textures.Bubble, kWhite, 5, 0.028f, 7})),
      _result(BuildBubble(face, "Result", {textures.Bubble, {0.02f, 0.04f, 0.14f, 0.88f}, 5, 0.028f, 7})),
      _reaction(BuildBubble(face, "ReactionBubble", {textures.Bubble, {0.08f, 0.1f, 0.2f}, 7, 0.03f, 10})),
      _chat(BuildBubble(face, "ChatBubble", {textures.Bubble, {0.04f, 0.07f, 0.22f}, 7, 0.025f, 10})),
      _floatText(Props::Text(face, "Float", {0.068f, 9, kFloatOrigin, &LuxFonts::CondBold(), {0.55f, 1, 0.6f}})) {
    // The result carries colour tags, which is why ResultText has to escape the hand name it puts
    // between them.
    _result.text.SetMarkup(true);
    _reaction.text.SetFont(&LuxFonts::BodyBold(), FontStyle::Bold);
    // The reaction's backing keeps this size whatever the label; the other three are sized to
    // their text.
    _reaction.backing.SetScale({1.55f, 0.46f, 1});
    _floatText.Hide();
}

// The order of the tests matters: the hero's seat would also pass as a near one. What a case
// leaves out keeps the default of Layout, so at the ends and on the near side chatSide is 0 and
// the chat line goes to `below`. On the near side actionSide is 0 as well, which centres the
// action bubble whatever its width.
SeatBubbles::Layout SeatBubbles::LayoutFor(const Stadium::Point& seat, bool hero) {
    if (hero) return {.action = {1.35f, 0.15f}, .actionSide = 1, .below = {0.98f, -0.77f}, .chatSide = 1, .hero = true};

    const bool atAnEnd = std::abs(seat.Normal.z) > 0.6f;
    if (atAnEnd) return {.action = {1.75f, 0.15f}, .actionSide = seat.Normal.z >= 0 ? 1.f : -1.f};

    const bool near = seat.Normal.x > 0.3f;
    if (near) return {.action = {0, -1.47f}, .below = {0, 1.3f}};

    // The seat straight across lies on z = 0 only up to rounding.
    const float side = seat.Position.z >= -0.001f ? 1 : -1;
    return {.action = {1.25f, 0.15f}, .actionSide = side, .chatSide = side, .floatRise = 0.495f};
}

void SeatBubbles::Place(const Stadium::Point& seat, bool hero) {
    _layout = LayoutFor(seat, hero);
    _result.root.SetPosition({_layout.below, 0});
    _result.text.SetAlign(hero ? Align::Left : Align::Center);
    _reaction.root.SetPosition({_layout.below, -0.03f});
    PlaceChatBubble();
}

void SeatBubbles::PlaceChatBubble() {
    // Half the width plus 0.68 keeps the bubble's inner edge 0.68 from the seat's middle, however
    // wide it is: a width of 2.7 puts its centre at 2.03. The backing must therefore have its new
    // scale before this runs.
    const float besideAvatar = _layout.chatSide * (_chat.backing.Scale().x / 2 + 0.68f);
    _chat.root.SetPosition(_layout.chatSide == 0 ? Vec3(_layout.below, -0.035f) : Vec3(besideAvatar, 0.72f, -0.005f));
}

void SeatBubbles::Draw(const TableState& state, const PlayerViewDto& player) {
    DrawAction(state, player);
    DrawResult(state, player);
}

void SeatBubbles::DrawAction(const TableState& state, const PlayerViewDto& player) {
    std::string text = TableTexts::ActionText(player.lastAction);
    // Once the hand is complete, a player with a hand name shows the result instead of the last
    // action.
    const bool shown = !text.empty() && !state.View.phase.empty() && (!state.IsComplete() || player.handName.empty());
    _action.root.SetActive(shown);
    // Forgetting the action lets the same one pop again when it next appears.
    if (!shown) return _shownAction.clear();

    // States arrive repeatedly with the same action; the pop restarts only when the action differs
    // from the one shown.
    if (std::exchange(_shownAction, player.lastAction) != player.lastAction) _action.start = Clock::Now();
    if (player.lastAction == "raise" && player.bet > 0 && !state.IsComplete()) text += fmt::format(" {}", player.bet);

    // Ten characters give a width of 1.95. On the far side the centre then lies at max(1.25, 0.975
    // + 0.62) = 1.595, so a wide bubble grows away from the avatar instead of over it.
    const float width = std::max(1.4f, 0.16f * Text::Length(text) + 0.35f);
    const float x = _layout.actionSide * std::max(_layout.action.x, width / 2 + 0.62f);
    _action.root.SetPosition({x, _layout.action.y, 0});
    _action.backing.SetScale({width, 0.42f, 1});
    _action.backing.SetColor(TableTexts::ActionColor(player.lastAction));
    _action.text.SetText(text);
}

void SeatBubbles::DrawResult(const TableState& state, const PlayerViewDto& player) {
    const std::string text = state.IsComplete() ? ResultText(state, player) : "";
    _result.root.SetActive(!text.empty());
    _result.text.SetText(text);
    if (text.empty()) return;

    // Tags take no room on screen, so they are stripped before measuring. 16 characters on 2 lines
    // make a backing of 2.7 by 0.74.
    const Vec2 size = ExtentOf(StripMarkup(text)) * Vec2(0.15f, 0.3f) + Vec2(0.3f, 0.14f);
    _result.backing.SetScale({size, 1});
    // The hero's text is left-aligned and starts at the root, so the backing shifts right by half
    // its width less a margin of 0.15: a width of 2.7 spans -0.15 to 2.55.
    _result.backing.SetPosition({_layout.hero ? size.x / 2 - 0.15f : 0, 0, -0.01f});
}

void SeatBubbles::ShowReaction(std::string_view label, Color color) {
    _chat.root.Hide();
    _reaction.text.SetText(label);
    _reaction.text.SetColor(color);
    _reaction.start = Clock::Now();
    _reaction.root.Show();
}

void SeatBubbles::ShowChatBubble(std::string_view message) {
    const std::string text = TableChat::Wrap2(TableChat::Short(message), 21);
    const Vec2 extent = ExtentOf(text);
    _reaction.root.Hide();
    _chat.text.SetText(text);
    // 21 characters come to 2.625, just under the upper limit; four or fewer rest on the lower
    // one.
    _chat.backing.SetScale({Clamp(0.105f * extent.x + 0.42f, 0.9f, 2.7f), extent.y > 1 ? 0.72f : 0.44f, 1});
    PlaceChatBubble();
    _chat.start = Clock::Now();
    _chat.root.Show();
}

void SeatBubbles::ShowWin(int amount) {
    _floatText.SetText("+" + PageStyle::Chips(amount));
    // The text is active but transparent until its start time, 0.9 s ahead, so that Tick already
    // attends to it. Another win in the meantime replaces the amount and starts the wait again.
    _floatText.SetAlpha(0);
    _floatText.Show();
    _floatStart = Clock::Now() + 0.9;
}

// The action and result bubbles are left to the next Draw, which sets both from the state.
void SeatBubbles::Clear() {
    _reaction.root.Hide();
    _chat.root.Hide();
    _floatText.Hide();
    _shownAction.clear();
}

void SeatBubbles::Tick() {
    // The action bubble has no fade: it stays until DrawAction hides it.
    if (_action.root.IsActive()) _action.Pop(0.32f);
    if (_reaction.root.IsActive()) {
        _reaction.Pop(kSpeechPopSeconds);
        _reaction.Fade(1.63f, 2.08f, kReactionAlpha);
    }
    if (_chat.root.IsActive()) {
        _chat.Pop(kSpeechPopSeconds);
        _chat.Fade(2.58f, 3, kChatAlpha);
    }
    if (_floatText.IsActive()) TickFloat();
}

void SeatBubbles::TickFloat() {
    const float progress = (Clock::Now() - _floatStart) / 1.9f;
    if (progress < 0) return;
    if (progress >= 1) return _floatText.Hide();

    // The rise slows towards the top: halfway through the time it has covered three quarters of
    // the height. The text swells to 1.25 in the first quarter and keeps that size, and starts to
    // fade at 0.55.
    _floatText.SetPosition(kFloatOrigin + Vec3(0, _layout.floatRise * (1 - (1 - progress) * (1 - progress)), 0));
    _floatText.SetScale(1 + 0.25f * std::sin(kPi / 2 * Clamp01(4 * progress)));
    _floatText.SetAlpha(1 - Smooth01((progress - 0.55f) / 0.45f));
}

}  // namespace Devaze::Game
