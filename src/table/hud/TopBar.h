#pragma once

#include "platform/widgets/Button.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The buttons along the top of the table, and the popup of reactions under them.
class TopBar {
public:
    explicit TopBar(Node& parent);

    void RefreshHelpButton(bool helpOn);
    bool IsPopupOpen() const { return _reactPopup->IsActive(); }
    void SetPopupOpen(bool open) { _reactPopup->SetActive(open); }
    /// Keeps the reactions disabled for a moment after one was sent.
    void Tick();

    Ref<Button> LeaveBtn, HelpBtn, ReactBtn, ChatBtn, RankBtn, InviteBtn;
    /// The id of the emote that the player picked.
    Event<std::string> Reacted;

private:
    void BuildReactPopup(Node& parent);
    void SendReaction(const std::string& id);

    Ref<Image> _reactPopup;
    std::vector<Ref<Button>> _reactBtns;
    double _reactSentAt = -10;
};

}  // namespace Devaze::Game
