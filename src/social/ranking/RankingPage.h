#pragma once

#include "root/TabStrip.h"
#include "social/SocialRoot.h"

namespace Devaze::Game {

class OwnRankCard;
class RankRow;

/// The menu's Ranking tab: the ten best of one of four boards, and the player's own place. The root loads the boards.
class RankingPage {
public:
    static constexpr int kRows = 10;

    RankingPage(SocialRoot& app, Node& stage);
    ~RankingPage();

    /// "chips", "xp", "season" or "clubs".
    std::string Board() const;

    void SetLoading();
    /// These two ignore the reply of a board that is no longer selected.
    void Show(const RankingDto& data);
    void ShowClubs(const ClubsDto& data);

    Ref<Node> Root;

private:
    void Select(int board);
    /// Shows that many rows, or the message when there are none. Gives how many it shows.
    int ShowRows(int count, std::string_view emptyMessage) const;
    void OnRowTap(int index) const;
    std::string Score(int score) const;

    SocialRoot& _app;
    TabStrip _tabs;
    std::vector<RankRow> _rows;
    Ref<Label> _empty;
    std::unique_ptr<OwnRankCard> _meCard;

    int _board = 0;
    std::vector<RankEntryDto> _shown;  ///< empty unless a board of players shows
    Subscription _accountReset;
};

}  // namespace Devaze::Game
