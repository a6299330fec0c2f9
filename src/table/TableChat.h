#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Task.h"
#include "platform/widgets/Button.h"
#include "ui/Prelude.h"

namespace Devaze::Net {
class PokerClient;
struct ChatMsgDto;
}  // namespace Devaze::Net

namespace Devaze::Game {

class ChatLimits;
class ChatPanel;
class ChatToggle;

/// The chat panel that slides in from the right of a game screen. It lives as long as the node it was created under.
class TableChat : public Behaviour {
public:
    /// `toggle` is the screen's own chat button, or null. The margins are from the parent's edges.
    static TableChat& Create(Node& parent, Button* toggle, float width, float right, float top, float bottom);
    ~TableChat() override;

    /// Starts an empty chat on the client's match. `blackjack` is false only at the poker table.
    void Attach(std::shared_ptr<PokerClient> client, bool blackjack);
    void Detach();

    void SetOpen(bool open, bool instant);
    bool IsOpen() const;
    /// Whether the panel is open and covers that point of the screen.
    bool Contains(Vec2 screenPoint) const;
    void RefreshVisibility();
    /// Adds a message as if the server had pushed it, cut to the length that a player may send.
    void Receive(const ChatMsgDto& message);

    /// A message cut to fit a seat's bubble.
    static std::string Short(std::string_view text);
    /// The text broken once, at a space when there is one. The two lines are trimmed.
    static std::string Wrap2(std::string_view text, int perLine);
    /// Stores the chat switch, and tells the server when there is a client.
    static Task<> SetPreference(std::shared_ptr<PokerClient> client, bool on);

    /// Hears every message added to the list, the player's own too.
    std::function<void(const ChatMsgDto& message)> Bubble;
    std::function<int(const std::string& userId)> AvatarOf;
    /// Without it the player may always write.
    std::function<bool()> CanSpeak;

    /// Opens a sender's card, with the last messages as the context of a report.
    static std::function<void(const std::string& userId, const std::string& name, int avatar,
                              const std::vector<ChatMsgDto>& context)>
        OpenPlayerCard;

private:
    void Build(Button* toggle, float width, float right, float top, float bottom);
    void Tick() override;
    bool MaySpeak() const { return !CanSpeak || CanSpeak(); }
    void RefreshInput();
    void Submit();
    bool OnWebSubmit(const Node* field);
    void CheckSupport();
    void OnMessageTapped(const ChatMsgDto& message);
    Task<> SyncPreferenceAsync(std::shared_ptr<PokerClient> client);

    std::unique_ptr<ChatToggle> _toggle;
    std::unique_ptr<ChatPanel> _panel;
    std::unique_ptr<ChatLimits> _limits;
    Subscription _webSubmit;

    std::shared_ptr<PokerClient> _net;
    Subscriptions _netEvents;
    bool _blackjack = false;

    // On the unscaled clock.
    double _sentAt = -10;
    /// The first send to a server that has not yet shown whether it has a chat.
    std::optional<double> _awaitSince;
};

}  // namespace Devaze::Game
