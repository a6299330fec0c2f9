/*
 * Dresses a screen's own button with an icon and a ruby badge that counts unread messages.
 * AddUnread and ClearUnread change the count and then redraw the badge through RefreshBadge.
 * Without a button the references stay empty, so the count still runs but nothing is drawn.
 */
#include "table/chat/ChatToggle.h"

#include "table/chat/ChatStyle.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {

ChatToggle::ChatToggle(Button* button) {
    if (!button) return;
    _button = *button;
    AddIcon();

    _badge = button->Add<Image>("Unread").SetColor(Lux::Ruby);
    _badge->Pin(Anchor::TopRight, Anchor::Center, {-8, -6}, {34, 34});
    IconArt::Dot(_badge);
    _badgeText = Stretch(ChatStyle::AddText(_badge, "N", LuxFonts::CondBold(), 20, Align::Center, kWhite));
    RefreshBadge();
}

void ChatToggle::AddIcon() const {
    const Sprite icon = IconArt::Get("ic_social");
    if (!icon) return;
    const float height = _button->Height();
    _button->Add<Image>("Icon").SetSprite(icon).SetKeepAspect().Pin(Anchor::Left, {10, 3}, Vec2(height - 22));
    if (Label* caption = _button->Find<Label>()) {
        caption->SetOffsets({height - 18, caption->OffsetMin().y}, caption->OffsetMax());
    }
}

void ChatToggle::SetShown(bool shown) const {
    if (_button) _button->SetActive(shown);
}

void ChatToggle::AddUnread() {
    ++_unread;
    RefreshBadge();
}

void ChatToggle::ClearUnread() {
    _unread = 0;
    RefreshBadge();
}

void ChatToggle::RefreshBadge() const {
    if (!_badge) return;
    _badge->SetActive(_unread > 0);
    // From ten on the text is "9+", so it never exceeds two characters. At zero the badge is
    // already hidden.
    _badgeText->SetText(_unread < 10 ? std::to_string(_unread) : "9+");
}

}  // namespace Devaze::Game
