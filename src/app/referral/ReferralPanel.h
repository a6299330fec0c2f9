#pragma once

#include "app/RootPanel.h"

namespace Devaze::Game {

/// "INDICAR AMIGOS": the player's own code, the prizes for bringing friends, and the field for a friend's code.
class ReferralPanel : public RootPanel {
public:
    explicit ReferralPanel(AppRoot& app);

    /// Shows it afresh and loads the programme.
    void Open();

private:
    static constexpr int ReferralMaxMilestones = 6;

    struct MilestoneSlot {
        Ref<Image> well;
        Ref<Label> text;
    };

    void BuildProgramme();
    void BuildRedeem();

    Task<> LoadReferral();
    void ShowReferral(const ReferralDto& referral);
    void CopyReferralCode();
    Task<> RedeemReferralAsync();
    void CloseReferralPanel();

    Ref<Label> _code;
    Ref<Label> _progress;
    std::array<MilestoneSlot, ReferralMaxMilestones> _milestones;
    Ref<InputField> _input;
    Ref<Button> _redeem;
    StatusLine _status;

    /// The last one loaded for this account, which can still be copied when a later load fails.
    std::string _ownCode;
    bool _busy = false;
};

}  // namespace Devaze::Game
