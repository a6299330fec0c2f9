/*
 * Ties a match session to its page: session events become hints, reactions and toasts, and taps on
 * reactions go back through the session. The `Build…` methods must have run before a match is
 * opened, because `Prepare` uses the popup, the hint and the chat. `Tick` then drives the lockable
 * buttons and the session's watchdog, and `Exit` leaves the match before the base screen exits.
 */
#include "casino/match/MatchScreen.h"

#include "casino/widgets/CasinoText.h"
#include "table/TableChat.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr double kHintSeconds = 3.5;
constexpr double kReactionPause = 2.5;

}  // namespace

MatchScreen::MatchScreen(UiKit& app, Page page, std::function<void()> onExit, const MatchGame& game)
    : CasinoScreen(app, page, std::move(onExit)), Session(game) {
    Session.Hinted.Add([this](const std::string& text) { ShowHint(text); });
    Session.Reacted.Add([this](const ReactionDto& reaction) { OnReaction(reaction); });
    Session.Gone.Add([this](const std::string& toast) {
        App.ShowToast(toast);
        OnExit();
    });
}

void MatchScreen::BuildTalkButtons(ReactionPopup::Style style) {
    Place(CasinoUi::ActionButton(App, Stage, "Reações", 26), {24, 116, 170, 64}).OnClick([this] { ToggleReactions(); });
    _chatBtn = Place(CasinoUi::ActionButton(App, Stage, "Chat", 26), {206, 116, 170, 64});
    // `ToggleReactions` does the reverse and closes an open chat, so that popup and chat do not
    // cover each other.
    _chatBtn->OnClick([this] { ReactPopup.Panel->Hide(); });
    ReactPopup = ReactionPopup(App, Stage, style, [this](const std::string& id) { SendReaction(id); });
}

void MatchScreen::BuildHint(Rect area) {
    _hint = TimedText(Place(ShadowText(App, Stage, "Hint", 30, Align::UpperLeft, kHintColor), area).SetWrap());
}

void MatchScreen::BuildChat(float bottom) {
    _chat = &TableChat::Create(Stage, _chatBtn.Get(), 560, 24, 156, bottom);
    _chat->Bubble = [this](const ChatMsgDto& message) { ShowChatBubble(message); };
    _chat->AvatarOf = [this](const std::string& userId) { return AvatarOf(userId); };
}

void MatchScreen::Prepare(std::shared_ptr<PokerClient> client) {
    Root->Show();
    // A lock left over from the previous match would keep the new one's buttons disabled.
    Lock.Clear();
    ReactPopup.Panel->Hide();
    _hint.Hide();
    _chat->Attach(std::move(client), true);
}

void MatchScreen::LeaveMatch() {
    Session.Close();
    _chat->Detach();
}

void MatchScreen::Exit() {
    LeaveMatch();
    CasinoScreen::Exit();
}

void MatchScreen::ShowHint(std::string_view text) {
    _hint.Show(text, kHintSeconds);
}

void MatchScreen::ToggleReactions() {
    RefreshReactPopup();
    const bool open = !ReactPopup.Panel->IsActive();
    ReactPopup.Panel->SetActive(open);
    if (open && _chat->IsOpen()) _chat->SetOpen(false, false);
}

void MatchScreen::SendReaction(std::string_view id) {
    // A tap at 0 s is sent, one at 2 s is dropped, one at 2.5 s is sent again. A dropped tap
    // neither prolongs the pause nor closes the popup.
    if (ReactionLimit.Take(kReactionPause)) SendGesture(id);
}

void MatchScreen::SendGesture(std::string_view id) {
    ReactPopup.Panel->Hide();
    Sfx::Play(Sfx::Kind::Click, 0.5f);
    Session.SendReaction(id);
}

void MatchScreen::Lockable(Button& button, std::function<bool()> predicate) {
    _lockables.push_back({button, std::move(predicate)});
}

void MatchScreen::Tick() {
    // This overwrites the enabled state every tick, so a `SetEnabled` made elsewhere does not
    // last. The predicate is not asked while the lock runs.
    for (const Guard& guard : _lockables) guard.button->SetEnabled(Lock.IsOver() && guard.predicate());
    Session.Tick();
}

}  // namespace Devaze::Game
