#pragma once

#include "platform/widgets/Button.h"
#include "table/hud/TableNotices.h"

namespace Devaze::Net {
struct ReactionDto;
struct TableViewDto;
}  // namespace Devaze::Net

namespace Devaze::Game {

/// The audience: the bar of a player who only watches, and the balloon in which every player sees a watcher react.
class WatchBar {
public:
    explicit WatchBar(Node& parent);

    void UpdateSpectatorUi(const TableViewDto& view);
    void ShowSpectatorReaction(const ReactionDto& reaction);
    void ResetSpectatorUi();
    void TickSpectator();

    Ref<Button> SitBtn, LeaveBtn;

private:
    Ref<Image> _spectBar;
    Ref<Label> _spectLabel;
    TextPanel _specBalloon;
    double _specBalloonStart = 0;
};

}  // namespace Devaze::Game
