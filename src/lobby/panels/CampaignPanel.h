#pragma once

#include "lobby/panels/BossNode.h"
#include "lobby/panels/PollingPanel.h"

namespace Devaze::Game {

/// The bosses, to be beaten one after the other, above the details of the selected one.
class CampaignPanel : public PollingPanel {
public:
    explicit CampaignPanel(LobbyRoot& app);

private:
    void BuildDetails();
    void ShowLoading() override;
    Task<> Load() override;
    void Refresh();
    void ClearDetails();
    void ShowDetails(const CampaignDto& campaign, const BossDto& boss);
    /// Null while there is no boss to fight.
    void OfferChallenge(const BossDto* boss);
    void OnChallenge();

    Ref<Label> _summary;
    std::vector<BossNode> _nodes;

    Ref<Label> _name;
    Ref<Label> _title;
    Ref<Label> _story;
    Ref<Label> _style;
    Ref<Label> _lockInfo;
    Ref<Label> _rules;
    Ref<Label> _prize;
    Ref<Label> _best;
    Ref<Button> _challenge;

    /// None from each opening until its first reply, which selects the next boss to beat.
    std::optional<CampaignDto> _data;
    int _selected = 0;
};

}  // namespace Devaze::Game
