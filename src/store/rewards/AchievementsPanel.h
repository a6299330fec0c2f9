#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// The player's achievements, those ready to claim first. Opening it marks the new ones as seen.
class AchievementsPanel : public OverlayOf<StoreRoot> {
public:
    explicit AchievementsPanel(StoreRoot& app);

private:
    void OnOpen() override;
    Task<> Load();
    void Build();
    void BuildRow(const AchievementDto& achievement, float y);
    void BuildBadge(Node& row, const AchievementDto& achievement) const;
    /// "*" claims all that are ready.
    Task<> Claim(std::string id);

    Ref<Label> _summary;
    Ref<Button> _claimAll;
    ScrollList _list;

    AchievementsDto _data;
    bool _busy = false;
    Subscription _accountWatch = App.AccountReset.Subscribe([this] { _data = {}; });
};

}  // namespace Devaze::Game
