#pragma once

#include "lobby/panels/PollingPanel.h"
#include "lobby/panels/TopTen.h"

namespace Devaze::Game {

/// The day's heads-up match against the bot that everyone faces, beside the day's ranking.
class DailyPanel : public PollingPanel {
public:
    explicit DailyPanel(LobbyRoot& app);

private:
    void BuildChallenge();
    void BuildBoard();
    void ShowLoading() override;
    Task<> Load() override;
    void ShowCountdowns() override;
    void Show(const DailyChallengeDto& daily);
    void ShowBoard(const DailyChallengeDto& daily);
    void OnPlay();

    Ref<Label> _info;
    Ref<Label> _prizes;
    Ref<Label> _streak;
    Ref<Label> _status;
    Ref<Label> _countdown;
    Ref<Button> _play;

    TopTen _ranking;
    Ref<Label> _mine;

    std::optional<DailyChallengeDto> _data;
};

}  // namespace Devaze::Game
