#pragma once

#include "platform/widgets/Button.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// A screen's own chat button, given an icon and the count of unread messages.
class ChatToggle {
public:
    /// Without a button it shows nothing.
    explicit ChatToggle(Button* button);

    void SetShown(bool shown) const;
    void AddUnread();
    void ClearUnread();

private:
    void AddIcon() const;
    void RefreshBadge() const;

    Ref<Button> _button;
    Ref<Image> _badge;
    Ref<Label> _badgeText;
    int _unread = 0;
};

}  // namespace Devaze::Game
