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
    /// In place: building the rows again would drop a press held on another one.
    void ShowArmed() const;
    void OnUnblock(const std::string& userId);
    Task<> Unblock(std::string userId);

    Ref<Label> _status;
    ScrollList _list;
    std::vector<BlockedPlayerDto> _players;
    /// One for each player, in the same order.
    std::vector<Ref<Button>> _unblock;
    TapAgain _confirm;  ///< keyed by user id
};

}  // namespace Devaze::Game
