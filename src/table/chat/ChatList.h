#pragma once

#include <deque>

#include "net/records/MessageRecords.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The chat's latest messages, oldest at the top. It follows new ones unless the player has scrolled back.
class ChatList {
public:
    static constexpr int MaxKeep = 50;

    explicit ChatList(Node& parent);

    /// Fills its parent, less the insets.
    void SetArea(Insets insets) const { _view->Span(Anchor::BottomLeft, Anchor::TopRight, insets); }

    /// False when a message with the same id is listed already.
    bool Add(const ChatMsgDto& message, bool mine);
    void Clear();
    /// The last messages, oldest first.
    std::vector<ChatMsgDto> Last(int count) const;

    /// Drops what blocked players wrote, brings the ages up to date and scrolls to the end.
    void OnOpen();
    /// While the chat is open: keeps the ages up to date.
    void Tick();

    /// A message of another player was tapped.
    Event<ChatMsgDto> Tapped;

private:
    struct Entry {
        ChatMsgDto msg;
        bool mine = false;
        double at = 0;  ///< when it arrived, on the unscaled clock
        Ref<Node> row;
        Ref<Label> head;
    };

    void BuildRow(Entry& entry);
    static void SetHead(const Entry& entry);
    void RefreshHeads();
    bool IsAtEnd() const;

    std::deque<Entry> _entries;
    Ref<ScrollView> _view;
    Ref<Label> _empty;
    double _lastClock = 0;
};

}  // namespace Devaze::Game
