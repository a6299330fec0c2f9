#pragma once

#include "root/TabStrip.h"
#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// The player's poker record: statistics, the last hands with their replays, and the sessions.
class HandsPanel : public OverlayOf<SocialRoot> {
public:
    explicit HandsPanel(SocialRoot& app);
    ~HandsPanel() override;

    void Tick() override;

private:
    class Replay;

    enum Tab { TabHands, TabSessions };

    void BuildTiles();

    void OnOpen() override;
    void OnClose() override;
    void ShowLoading();
    Task<> Load();
    void SetTab(int tab);
    Task<> OpenReplay(std::string id);

    // HandsView.cpp
    void BuildStats(const HandStatsDto& stats);
    void BuildList(const HandHistoryDto& history);
    void BuildHandRow(const HandSummaryDto& hand, Rect area);
    void BuildSessionRow(const SessionStatDto& session, Rect area);

    std::array<Ref<Label>, 6> _statValue;
    Ref<Label> _bigPots;
    TabStrip _tabs;
    ScrollList _list;
    Ref<Label> _empty;
    std::unique_ptr<Replay> _replay;

    std::optional<HandHistoryDto> _data;
    int _tab = TabHands;
    /// A hand is being fetched for the replay.
    bool _busy = false;
    Subscription _accountReset;
};

}  // namespace Devaze::Game
