#pragma once

#include "store/pass/MissionList.h"
#include "store/pass/PassTrack.h"

namespace Devaze::Game {

/// The menu's Passe tab: the season pass above, the daily and weekly missions below. It shows what the root hands it.
class PassPage {
public:
    PassPage(StoreRoot& app, Node& stage);

    void ShowPass(const PassDto& pass);
    /// These two lines show only while there is no pass to show.
    void SetLoading();
    void ShowError();
    /// An empty price is none. `off`: there is no store to buy the pass in.
    void SetStore(const std::string& price, bool off);

    void ShowMissions(const MissionsDto& missions);
    /// Asks for the missions again when either list renews, once.
    void Tick();

    Ref<Node> Root;

private:
    void BuildHeader();
    void BuildLevelLine();
    void ShowPremiumButton();
    /// As it is before anything was shown.
    void Clear();

    StoreRoot& _app;
    Ref<Node> _trackCard;
    PassTrack _track;
    Ref<Label> _levelText;
    ProgressBar _xpBar;
    Ref<Label> _xpText;
    Ref<Label> _status;

    Ref<Button> _claimAll;
    Ref<Button> _premiumBtn;
    bool _ownsPremium = false;
    std::string _premiumPrice;
    bool _storeOff = false;

    MissionList _daily;
    MissionList _weekly;
    /// When the lists renew, on the frame clock; -1 when not counting.
    double _dailyAt = -1;
    double _weeklyAt = -1;
    /// The first of the two that lies ahead when they were shown.
    double _renewsAt = -1;

    Subscription _accountReset;
};

}  // namespace Devaze::Game
