/*
 * Handles what people do around the table: chat bubbles, sitting down from the spectators,
 * reactions, and taps on an avatar. `ConnectChat` hangs the chat's hooks on the scene, so they
 * read the current `_net`, `_state` and seats at each call. `DetectSeatTap` turns a press and a
 * release into a tap, and `TapSeatNear` finds the player it is meant for and raises
 * `PlayerTapped`.
 */
#include "net/PokerClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/gfx/Screen.h"
#include "platform/widgets/Input.h"
#include "table/Reactions.h"
#include "table/TableScene.h"
#include "table/hud/TableCanvas.h"
#include "table/view/TableView.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

constexpr double kLongestTap = 0.6;
/// As shares of the screen's height: how far a tap may slip, and how near to an avatar it must fall.
constexpr float kTapSlack = 0.03f, kTapReach = 0.08f;

}  // namespace

void TableScene::ConnectChat() {
    TableChat& chat = _canvas->Chat;
    chat.Bubble = [this](const ChatMsgDto& message) {
        if (SeatView* seat = _view->SeatOf(message.userId)) seat->Bubbles().ShowChatBubble(message.text);
    };
    chat.AvatarOf = [this](const std::string& userId) { return ChatAvatarOf(userId); };
    chat.CanSpeak = [this] { return _net && !_net->IsSpectating(); };
}

int TableScene::ChatAvatarOf(std::string_view userId) const {
    const PlayerViewDto* player = _state ? _state->Player(userId) : nullptr;
    return player ? player->avatar : 0;
}

Task<> TableScene::SitDown() {
    // `Exit` raises `_stay`, and `Enter` goes through `Exit`, so a different number after the wait
    // means that this visit has ended and the button and status are no longer this request's to
    // change.
    const int stay = _stay;
    _canvas->Watch.SitBtn->SetEnabled(false);
    ShowStatus("Sentando na mesa...", 8);

    // Leaving the table overtakes this request in the client, which then keeps no seat.
    const std::exception_ptr refusal = co_await _net->SitFromSpectatorAsync().Settled();
    if (stay != _stay) co_return;

    _canvas->Watch.SitBtn->SetEnabled(true);
    if (!refusal) co_return ShowStatus("Você sentou! Aguarde a próxima mão.", 4);

    Log::Warning("Falha ao sentar: " + MessageOf(refusal));
    ShowStatus(TableTexts::SitRefusal(MessageOf(refusal)), 5);
    // After a refusal the table is kept only while the client still watches; otherwise the scene
    // asks to be left.
    if (!_net->IsSpectating()) LeaveRequested.Raise();
}

void TableScene::HandleReaction(const ReactionDto& reaction) {
    if (reaction.seat < 0) return _canvas->Watch.ShowSpectatorReaction(reaction);

    SeatView* seat = _view->SeatOf(reaction.userId);
    if (!seat || Blocklist::IsBlocked(reaction.userId)) return;
    const Reactions::Def emote = Reactions::Of(reaction.id);
    seat->Bubbles().ShowReaction(emote.label, emote.color);
    Sfx::Play(Sfx::Kind::Pop, 0.5f);
}

void TableScene::DetectSeatTap() {
    if (!Input::PointerPressed() && !Input::PointerReleased()) return;

    // The press is tested as well as the release, since a button may hide itself when it is clicked.
    const Vec2 point = Input::PointerPosition();
    if (Input::NodeAt(point) || _canvas->Chat.Contains(point)) return _tapStart.reset();
    // Recorded before the release is tested, so a press and release within one frame still make a
    // tap.
    if (Input::PointerPressed()) _tapStart = {point, Clock::Now()};
    if (!Input::PointerReleased()) return;

    const std::optional<Press> press = std::exchange(_tapStart, std::nullopt);
    if (!press || Clock::Now() - press->time > kLongestTap) return;
    if (glm::distance(press->point, point) <= kTapSlack * Screen::Height()) TapSeatNear(point);
}

// The reach shrinks to each nearer avatar: on a screen 1080 high it starts at 86.4, an avatar 60
// away narrows it to 60, and one at 70 is then passed over. Bots and the player's own seat are
// skipped, so they don't hide a neighbour in reach.
void TableScene::TapSeatNear(Vec2 point) {
    if (!_state) return;

    const PlayerViewDto* nearest = nullptr;
    float reach = kTapReach * Screen::Height();
    for (const PlayerViewDto& player : _state->View.players) {
        const SeatView* seat = _view->SeatOf(player.userId);
        if (!seat || player.isBot || _state->IsMe(player.userId)) continue;
        if (const float distance = glm::distance(_view->AvatarOnScreen(*seat), point); distance < reach) {
            reach = distance;
            nearest = &player;
        }
    }
    if (nearest) PlayerTapped.Raise(nearest->userId, nearest->username, nearest->avatar);
}

}  // namespace Devaze::Game
