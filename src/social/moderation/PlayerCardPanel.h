#pragma once

#include "root/TapAgain.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// Another player's card, from which the player reports, blocks or unblocks them.
class PlayerCardPanel : public OverlayOf<SocialRoot> {
public:
    explicit PlayerCardPanel(SocialRoot& app);

    /// `chatContext` goes with a report; it is empty unless the card was opened from a table's chat.
    void Show(const std::string& userId, const std::string& name, int avatar,
              const std::vector<ChatMsgDto>& chatContext);
    bool FromChat() const { return !_opening->context.empty(); }

    void Tick() override;

private:
    /// One showing of the card. A request keeps the one that asked, so that its end cannot disturb a later one.
    struct Opening {
        std::string userId;
        std::string rawName;
        int avatarId = 0;
        std::vector<ChatMsgDto> context;
        bool busy = false;
    };

    void OnOpen() override;
    void Refresh();

    void OnReason(int index);
    void OnBlock();
    Task<> SendReport(std::shared_ptr<Opening> asking, std::string reason);
    Task<> SendBlock(std::shared_ptr<Opening> asking, bool block);

    Ref<Image> _avatar;
    Ref<Label> _name;
    std::vector<Ref<Button>> _reasonBtns;
    Ref<Button> _block;
    Ref<Label> _status;

    std::shared_ptr<Opening> _opening = std::make_shared<Opening>();
    TapAgain _confirm;
};

}  // namespace Devaze::Game
