#pragma once

#include "platform/widgets/InputField.h"
#include "table/chat/ChatLimits.h"
#include "table/chat/ChatList.h"

namespace Devaze::Game {

/// The chat's widgets, and their slide in from the right edge.
class ChatPanel {
public:
    /// In UTF-16 units.
    static constexpr int MaxLen = 120;

    /// Its width, and its margins from the parent's edges.
    struct Frame {
        float width = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    ChatPanel(Node& parent, Frame frame);

    /// True from the moment it starts to slide in.
    bool IsOpen() const { return _open; }
    void SetOpen(bool open, bool instant);
    bool Contains(Vec2 screenPoint) const;
    void Tick();

    /// Without `speak` there is no input row, and the list takes its room.
    void ApplyMode(bool speak) const;
    void SetWritable(bool writable) const;
    void ShowNotice(const ChatNotice& notice) const;
    /// Does nothing on a phone, where the keyboard would cover the table.
    void OfferFocus() const;

    InputField& Field() const { return _field; }
    ChatList& List() { return _list; }

    /// The player wants to send what the field holds.
    Event<> Submitted;

private:
    void BuildHeader();
    void BuildField();
    void BuildSendButton();
    void ApplyLayout() const;
    float KeyboardLift() const;

    Frame _frame;
    bool _open = false;
    /// From 0, out of sight, to 1.
    float _slide = 0;

    Ref<Image> _root;
    ChatList _list;
    Ref<Label> _notice;
    Ref<Node> _inputRow;
    Ref<InputField> _field;
    Ref<Button> _send;
};

}  // namespace Devaze::Game
