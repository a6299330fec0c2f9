#pragma once

#include "casino/CasinoScreen.h"
#include "casino/match/Cooldown.h"
#include "casino/match/MatchSession.h"
#include "casino/widgets/ReactionPopup.h"
#include "casino/widgets/TimedText.h"

namespace Devaze::Net {
struct ChatMsgDto;
}

namespace Devaze::Game {

class TableChat;

/// A casino screen that shows a match on the server: blackjack, Truco or Coringa. It brings the session, the hint line,
/// the reactions, the chat and the input lock. A game calls each `Build…` once, where it belongs in its drawing order.
class MatchScreen : public CasinoScreen {
public:
    /// Also leaves the match.
    void Exit() override;

protected:
    MatchScreen(UiKit& app, Page page, std::function<void()> onExit, const MatchGame& game);

    /// "Reações", "Chat" and the reaction popup.
    void BuildTalkButtons(ReactionPopup::Style style);
    void BuildHint(Rect area);
    /// After `BuildTalkButtons`. `bottom` is the panel's distance from the stage's lower edge.
    void BuildChat(float bottom);

    /// Shows the page, starts the chat and joins; see `MatchSession::Open`. Call it last.
    template <class View, class Handler>
    void OpenMatch(std::shared_ptr<PokerClient> client, MatchVisit visit, Event<View>& states, Handler onState) {
        Prepare(client);
        Session.Open(std::move(client), std::move(visit), states, std::move(onState));
    }
    /// Leaves the match and ends the chat, while the page stays.
    void LeaveMatch();
    /// Only once a match has been opened.
    PokerClient& Net() const { return *Session.Client(); }

    void ShowHint(std::string_view text);
    /// Sends a reaction or a signal whatever the limit, and closes the popup.
    void SendGesture(std::string_view id);
    /// From now on the button is enabled while `Lock` is over and the predicate holds.
    void Lockable(Button& button, std::function<bool()> predicate);

    /// The lockable buttons and the watchdog. An override calls it.
    void Tick() override;

    /// Never from a blocked player.
    virtual void OnReaction(const ReactionDto& reaction) = 0;
    virtual void ShowChatBubble(const ChatMsgDto& message) = 0;
    /// 0 for someone who has no seat.
    virtual int AvatarOf(const std::string& userId) const = 0;
    /// "Reações" was tapped, and the popup is about to open or close.
    virtual void RefreshReactPopup() {}

    MatchSession Session;
    /// Holds the player's moves back after a send.
    Cooldown Lock;
    Cooldown ReactionLimit;
    ReactionPopup ReactPopup;

private:
    struct Guard {
        Ref<Button> button;
        std::function<bool()> predicate;
    };

    void Prepare(std::shared_ptr<PokerClient> client);
    void ToggleReactions();
    void SendReaction(std::string_view id);

    TimedText _hint;
    Ref<Button> _chatBtn;
    TableChat* _chat = nullptr;
    std::vector<Guard> _lockables;
};

}  // namespace Devaze::Game
