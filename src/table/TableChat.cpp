/*
 * Joins a chat panel, its toggle button and the sending limits to one game client at a time.
 * `Attach` subscribes to the client's chat events, whose messages go through `Receive` to the
 * list, the unread mark and the `Bubble` hook; `Submit` only sends. `Tick` refreshes the input
 * while the panel is open and watches for a server that does not answer. That finding is kept in
 * `s_support`, shared by the chats of the whole process, and together with the player's setting it
 * decides through `IsAvailable` whether the chat may show.
 */
#include "table/TableChat.h"

#include "net/PokerClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Text.h"
#include "table/WebInputBridge.h"
#include "table/chat/ChatPanel.h"
#include "table/chat/ChatToggle.h"
#include "ui/Settings.h"
#include "ui/catalog/Blocklist.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

decltype(TableChat::OpenPlayerCard) TableChat::OpenPlayerCard;

namespace {

constexpr int BubbleMax = 40;
constexpr double SupportTimeout = 8;
constexpr double kSecondsBetweenSends = 0.8;
/// How many messages go with a report.
constexpr int kReportContext = 5;

/// Whether the server has a chat. It is learnt once, for every screen.
enum class Support { Unknown, Confirmed, Silent };
// Leaves Unknown once: a pushed message or chat error makes it Confirmed, and a send left without
// either for `SupportTimeout` seconds makes it Silent. `ConfirmSupport` does not bring it back
// from Silent.
Support s_support = Support::Unknown;

const ProcessState forgetOnRestart([] {
    s_support = Support::Unknown;
    TableChat::OpenPlayerCard = nullptr;
});

void ConfirmSupport() {
    if (s_support == Support::Unknown) s_support = Support::Confirmed;
}

bool IsAvailable() {
    return Settings::Chat() && s_support != Support::Silent;
}

/// One line, with single spaces.
std::string Clean(std::string text) {
    // Breaks and tabs become spaces first, so that the loop below folds them too: a break and a
    // tab between two words end up as one space. The cut comes last and counts only what is left.
    std::ranges::replace_if(text, [](char each) { return each == '\n' || each == '\r' || each == '\t'; }, ' ');
    text = Text::Trim(text);
    while (Text::Contains(text, "  ")) text = Text::Replace(text, "  ", " ");
    return Text::Cut(text, ChatPanel::MaxLen);
}

}  // namespace

TableChat& TableChat::Create(Node& parent, Button* toggle, float width, float right, float top, float bottom) {
    TableChat& chat = Stretch(parent.Add("TableChat")).Attach<TableChat>();
    chat.Build(toggle, width, right, top, bottom);
    return chat;
}

// Defined here because the header only declares the types that the unique pointers must destroy.
TableChat::~TableChat() = default;

void TableChat::Build(Button* toggle, float width, float right, float top, float bottom) {
    _toggle = std::make_unique<ChatToggle>(toggle);
    _panel = std::make_unique<ChatPanel>(Owner(), ChatPanel::Frame{width, right, top, bottom});
    _limits = std::make_unique<ChatLimits>();

    if (toggle) toggle->OnClick([this] { SetOpen(!IsOpen(), false); });
    _panel->Submitted.Add([this] { Submit(); });
    _panel->List().Tapped.Add([this](const ChatMsgDto& message) { OnMessageTapped(message); });
    _webSubmit = WebInputBridge::OnSubmitted([this](InputField* field) { return OnWebSubmit(field); });

    Prefs().DeleteKey("chat_quick");  // left by older versions
    RefreshVisibility();
}

void TableChat::Attach(std::shared_ptr<PokerClient> client, bool blackjack) {
    Detach();
    _net = std::move(client);
    _blackjack = blackjack;
    *_limits = {};
    _toggle->ClearUnread();
    _panel->List().Clear();
    _panel->Field().SetText("");
    RefreshVisibility();
    if (!_net) return;

    _netEvents += _net->ChatReceived.Subscribe([this](const ChatMsgDto& message) {
        ConfirmSupport();
        Receive(message);
    });
    _netEvents += _net->ChatErrorReceived.Subscribe([this](const ChatErrorDto& error) {
        ConfirmSupport();
        _limits->OnChatError(error);
    });
    if (!_net->UserId().empty()) SyncPreferenceAsync(_net);
}

void TableChat::Detach() {
    _netEvents.Clear();
    _net.reset();
    // Otherwise the timeout would run on with no client to answer, and mark the server Silent.
    _awaitSince.reset();
    RefreshVisibility();
}

void TableChat::SetOpen(bool open, bool instant) {
    // A request to open an unavailable chat closes it, so what follows asks the panel and not
    // `open`.
    _panel->SetOpen(open && IsAvailable(), instant);
    if (!IsOpen()) return;

    _toggle->ClearUnread();
    RefreshInput();
    _panel->List().OnOpen();
    if (!instant) _panel->OfferFocus();
}

bool TableChat::IsOpen() const {
    return _panel->IsOpen();
}

bool TableChat::Contains(Vec2 screenPoint) const {
    return _panel->Contains(screenPoint);
}

void TableChat::RefreshVisibility() {
    const bool shown = _net && IsAvailable();
    _toggle->SetShown(shown);
    if (!shown) SetOpen(false, true);
}

void TableChat::Tick() {
    CheckSupport();
    _panel->Tick();
    if (IsOpen()) RefreshInput();
}

// Every frame, since a watcher may take a seat with the panel open.
void TableChat::RefreshInput() {
    _limits->Tick();
    const bool speak = MaySpeak();
    _panel->ApplyMode(speak);
    _panel->SetWritable(speak && _limits->MayWrite());

    if (speak) return _panel->ShowNotice(_limits->Notice());
    const bool watching = _net && _net->IsSpectating();
    _panel->ShowNotice({watching ? "Quem assiste só lê o chat." : "Você só pode ler o chat aqui."});
}

// The message is listed only when the server pushes it back.
void TableChat::Submit() {
    const std::string text = Clean(_panel->Field().Text());
    const double now = Clock::Unscaled();
    // A refused text stays in the field. `_sentAt` starts at -10, so the first send is not held
    // back even with the clock at 0.
    if (text.empty() || !_limits->MayWrite() || !MaySpeak() || now - _sentAt < kSecondsBetweenSends) return;

    _sentAt = now;
    _panel->Field().SetText("");
    _panel->OfferFocus();
    Sfx::Play(Sfx::Kind::Click, 0.5f);
    if (!_net) return;

    // Only the first unanswered send starts the wait: after sends at 100 and 105 the verdict falls
    // once the clock passes 108.
    if (s_support == Support::Unknown && !_awaitSince) _awaitSince = now;
    _net->SendChatAsync(text, _blackjack);
}

bool TableChat::OnWebSubmit(const Node* field) {
    // False says that the field is not this chat's; once it is, the submit counts as handled even
    // if it throws.
    if (field != &_panel->Field()) return false;
    try {
        Submit();
    } catch (const std::exception& error) {
        Log::Warning(std::string("chat web submit: ") + error.what());
    }
    return true;
}

void TableChat::CheckSupport() {
    if (!_awaitSince || Clock::Unscaled() - *_awaitSince <= SupportTimeout) return;
    _awaitSince.reset();
    if (s_support == Support::Confirmed) return;

    s_support = Support::Silent;
    Log::Warning("Chat da mesa: o servidor não respondeu; o chat fica escondido até reiniciar o app.");
    RefreshVisibility();
}

void TableChat::Receive(const ChatMsgDto& message) {
    if (message.text.empty() || !Settings::Chat() || Blocklist::IsBlocked(message.userId)) return;
    ChatMsgDto line = message;
    line.text = Text::Cut(message.text, ChatPanel::MaxLen);  // no longer than a player may send
    // The name stays as the server sent it, for reports, but bounded: the list cleans it again at every refresh.
    line.name = Text::Cut(message.name, ChatPanel::MaxLen);
    const bool mine = _net && line.userId == _net->UserId();
    if (!_panel->List().Add(line, mine)) return;

    if (!mine && !IsOpen()) _toggle->AddUnread();
    if (Bubble) Bubble(line);
    if (!mine) Sfx::Play(Sfx::Kind::Pop, 0.25f);
}

void TableChat::OnMessageTapped(const ChatMsgDto& message) {
    if (!OpenPlayerCard) return;
    const int avatar = AvatarOf ? AvatarOf(message.userId) : 0;
    OpenPlayerCard(message.userId, message.name, avatar, _panel->List().Last(kReportContext));
}

Task<> TableChat::SyncPreferenceAsync(std::shared_ptr<PokerClient> client) {
    // The chat may be gone or on another client when the answer comes, so the node is tested
    // before `_net`, a member, is read.
    const Ref<Node> node = Owner();
    try {
        const ChatPrefResultDto stored = co_await client->GetChatPrefAsync();
        if (!stored.ok || !node || _net != client) co_return;

        const int64_t nowMs = Clock::UtcMs();
        // Both times are in milliseconds: a mute ending 30000 ms from now is set as 30 seconds.
        if (stored.mutedUntil > nowMs) _limits->SetMuted((stored.mutedUntil - nowMs) / 1000.0);
        // The device's switch wins.
        if (stored.on != Settings::Chat()) co_await client->SetChatPrefAsync(Settings::Chat());
    } catch (const std::exception& error) {
        Log::Warning(std::string("chat_get_pref: ") + error.what());
    }
}

Task<> TableChat::SetPreference(std::shared_ptr<PokerClient> client, bool on) {
    // Stored before the server is told, so a failed call costs only a warning;
    // `SyncPreferenceAsync` sends the setting again on a later `Attach` if the server's differs.
    Settings::Chat.Set(on);
    if (!client) co_return;
    const auto failure = co_await client->SetChatPrefAsync(on).Settled();
    if (failure) Log::Warning("chat_set_pref: " + MessageOf(failure));
}

std::string TableChat::Short(std::string_view text) {
    const std::string trimmed = Text::Trim(text);
    // A text of 50 characters keeps at most 37 and the dots, 40 in all.
    return Text::Length(trimmed) <= BubbleMax ? trimmed : Text::Trim(Text::Cut(trimmed, BubbleMax - 3)) + "...";
}

std::string TableChat::Wrap2(std::string_view text, int perLine) {
    if (Text::Length(text) <= perLine) return std::string(text);
    // Looks one character past the line, so a space right after a full line counts: "hello world"
    // at 5 breaks into "hello" and "world". A space at 0 would leave the first line empty, so the
    // text is then cut at the limit. The second line may be longer than `perLine`.
    size_t cut = Text::Cut(text, perLine + 1).rfind(' ');
    if (cut == std::string::npos || cut == 0) cut = Text::Cut(text, perLine).size();
    return Text::Trim(text.substr(0, cut)) + "\n" + Text::Trim(text.substr(cut));
}

}  // namespace Devaze::Game
