/*
 * Declares a polled panel that keeps its last reply, so that the labels with remaining time can be
 * rewritten between two replies.
 */
#pragma once

#include "lobby/panels/PollingPanel.h"
#include "lobby/panels/TopTen.h"

namespace Devaze::Game {

/// The free tournament of the day, beside the week's tournament ranking.
class FreerollPanel : public PollingPanel {
public:
    explicit FreerollPanel(LobbyRoot& app);

private:
    void BuildFreeroll();
    void BuildWeek();
    void ShowLoading() override;
    Task<> Load() override;
    void ShowCountdowns() override;
    void Show(const FreerollDto& freeroll);
    void ShowWeek(const WeeklyDto& weekly);
    void OnPlay();

    Ref<Label> _prizes;
    Ref<Label> _status;
    Ref<Label> _countdown;
    Ref<Button> _play;

    Ref<Label> _weekInfo;
    TopTen _ranking;
    Ref<Label> _weekMine;

    // None until the first reply and again after an account reset; ShowCountdowns then leaves its
    // labels alone.
    std::optional<FreerollDto> _data;
};

}  // namespace Devaze::Game
