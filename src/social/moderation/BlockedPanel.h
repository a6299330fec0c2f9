#pragma once

#include "root/TapAgain.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// The players that this one has blocked, each with a button to unblock them. Every opening starts empty.
class BlockedPanel : public OverlayOf<SocialRoot> {
public:
    explicit BlockedPanel(SocialRoot& app);

    void Tick() override;

private:
    void OnOpen() override;
    Task<> Load();
    void Build();
    void OnUnblock(const std::string& userId);
    Task<> Unblock(std::string userId);

    Ref<Label> _status;
    ScrollList _list;
    std::vector<BlockedPlayerDto> _players;
    TapAgain _confirm;  ///< keyed by user id
};

}  // namespace Devaze::Game
