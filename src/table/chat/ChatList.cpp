/*
 * Lists chat messages as rows in a scroll view and keeps a matching entry for each. `Add` refuses
 * repeats, builds the row and drops the oldest one above the limit. Each row has a head with
 * sender and age, which `RefreshHeads` rewrites as time passes, and a body that stays as it was.
 * `OnOpen` has to be called when the chat is shown, since rows added while it was hidden do not
 * move the scroll position.
 */
#include "table/chat/ChatList.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "table/chat/ChatStyle.h"
#include "ui/Formats.h"
#include "ui/art/AvatarLook.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

using ChatStyle::AddText;

constexpr double kAgeRefreshSeconds = 10;

// A sender's colour is a hash modulo the size of this array, so adding or removing one recolours
// most players.
constexpr std::array NameColors{Color::Hex(0x7CF0B2), Color::Hex(0x8FB8FF), Color::Hex(0xFF9F80), Color::Hex(0xC9A2FF),
                                Color::Hex(0x7FE3E8), Color::Hex(0xFFD27F), Color::Hex(0xFF8FB8), Color::Hex(0xB8E986)};

std::string Ago(double seconds) {
    if (seconds < 45) return "agora";
    // From 45 to 59 seconds the division gives 0, which is raised to "1 min". Hours are rounded
    // down: 119 minutes read "1 h".
    const int minutes = std::max(1, FloorToInt(seconds / 60));
    return minutes < 60 ? fmt::format("{} min", minutes) : fmt::format("{} h", minutes / 60);
}

std::string Colored(std::string_view text, Color color) {
    const Color32 bytes = Color32::From(color);
    // The text is escaped because the head label reads markup, and a name with tags in it could
    // otherwise change the line.
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", bytes.r, bytes.g, bytes.b, EscapeMarkup(text));
}

/// A player keeps one colour, on every device.
std::string SenderMarkup(const ChatMsgDto& message) {
    const std::string name = SafeText::Name(message.name);
    // Hashes the user id, so a new name keeps the colour; the name stands in when there is no id.
    // With 8 colours, a hash of 21 picks index 5.
    return Colored(name, NameColors[ProcTex::StableHash(Text::Or(message.userId, name)) % NameColors.size()]);
}

}  // namespace

ChatList::ChatList(Node& parent)
    : _view(parent.Add<ScrollView>("List", ScrollOptions{.elasticity = 0, .wheelStep = 30})) {
    _view->SetColor(kBlack.WithAlpha(0.22f));
    Node& content = _view->Content();
    content.Pin(Anchor::Top, {0, 0}, {0, 0});
    content.SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    content.SetVerticalLayout({.padding = Insets::Sides(14, 10), .spacing = 8, .fitHeight = true});

    // A child of the view and not of its content, so `Clear` can destroy all the rows and still
    // show it again.
    _empty = Stretch(AddText(_view, "Empty", LuxFonts::Body(), 24, Align::Center, kWhite.WithAlpha(0.55f)),
                     Insets::Sides(30));
    _empty->SetWrap().SetText("Diga oi para a mesa!\nSeja gentil: mensagens ofensivas podem ser denunciadas.");
}

bool ChatList::Add(const ChatMsgDto& message, bool mine) {
    const auto hasSameId = [&](const Entry& entry) { return entry.msg.id == message.id; };
    // Messages without an id cannot be compared, and are always added.
    if (!message.id.empty() && std::ranges::any_of(_entries, hasSameId)) return false;

    // Must be asked before the row is built, since the new row makes the content taller and the
    // old end is no longer the end.
    const bool follows = _view->IsShown() && IsAtEnd();
    BuildRow(_entries.emplace_back(Entry{message, mine, Clock::Unscaled()}));
    if (Count(_entries) > MaxKeep) {
        // The row goes first, while the entry still holds the reference to it.
        _entries.front().row->Destroy();
        _entries.pop_front();
    }
    _empty->Hide();
    if (follows) _view->SetProgress(1);
    return true;
}

void ChatList::Clear() {
    _view->Content().DestroyChildren();
    _entries.clear();
    _empty->Show();
}

std::vector<ChatMsgDto> ChatList::Last(int count) const {
    std::vector<ChatMsgDto> messages;
    // With 12 entries and a count of 5 it starts at index 7; a count above the size starts at 0.
    for (int i = std::max(0, Count(_entries) - count); i < Count(_entries); ++i) messages.push_back(_entries[i].msg);
    return messages;
}

void ChatList::OnOpen() {
    for (const Entry& entry : _entries) {
        if (Blocklist::IsBlocked(entry.msg.userId)) entry.row->Destroy();
    }
    // Relies on a `Ref` turning false once its node is destroyed, so this picks out exactly the
    // rows destroyed above.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.row; });
    _empty->SetActive(_entries.empty());
    RefreshHeads();
    _view->SetProgress(1);
}

void ChatList::Tick() {
    if (Clock::Unscaled() - _lastClock > kAgeRefreshSeconds) RefreshHeads();
}

void ChatList::BuildRow(Entry& entry) {
    Button& row = _view->Content().Add<Button>("Msg");
    row.SetColor(kWhite.WithAlpha(0.04f));
    row.SetTints({.highlighted = kWhite, .pressed{0.8f, 0.8f, 0.8f}});
    row.SetVerticalLayout({.padding = {.left = 12, .bottom = 8, .right = 12, .top = 6}, .spacing = 2});
    // The message is copied into the handler, as the entry may leave the list. The player's own
    // rows have no handler.
    if (!entry.mine) row.OnClick([this, message = entry.msg] { Tapped.Raise(message); });

    entry.row = row;
    entry.head = AddText(row, "Head", LuxFonts::CondBold(), 22, Align::UpperLeft, kWhite).SetMarkup().SetWrap();
    AddText(row, "Body", LuxFonts::Body(), 25, Align::UpperLeft, Lux::Ink).SetWrap().SetText(entry.msg.text);
    // Needs `entry.head`, so it comes after the labels are made.
    SetHead(entry);
}

void ChatList::SetHead(const Entry& entry) {
    const std::string sender = entry.mine ? Colored("Você", Lux::GoldHi) : SenderMarkup(entry.msg);
    entry.head->SetText(sender + "  <color=#8C9CC8><size=18>" + Ago(Clock::Unscaled() - entry.at) + "</size></color>");
}

void ChatList::RefreshHeads() {
    _lastClock = Clock::Unscaled();
    for (const Entry& entry : _entries) SetHead(entry);
}

bool ChatList::IsAtEnd() const {
    // Content that fits the view, give or take 4 units, counts as being at the end whatever the
    // progress says.
    return _view->Progress() >= 0.98f || _view->Content().Height() <= _view->Height() + 4;
}

}  // namespace Devaze::Game
