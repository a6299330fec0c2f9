#pragma once

#include "net/records/RankingRecords.h"
#include "net/records/SocialRecords.h"
#include "social/PlayerRow.h"

namespace Devaze::Game {

/// One place of a board: its medal or number, who holds it, and their score.
class RankRow {
public:
    RankRow(const UiKit& app, Node& page, Vec2 corner, std::function<void()> tapped);

    void SetActive(bool active) const { _row.Card->SetActive(active); }
    /// A blocked player is masked.
    void ShowPlayer(const RankEntryDto& entry, std::string_view score) const;
    /// A club's picture is the chip of its index in the list.
    void ShowClub(const ClubSummaryDto& club, int index, bool own) const;

private:
    void ShowPlace(int rank, bool own) const;
    void ShowTexts(std::string_view name, std::string_view secondLine, std::string_view score) const;

    PlayerRow _row;
    Ref<Image> _badge;
    Ref<Label> _rank;
    Ref<Label> _title;
    Ref<Label> _score;
};

}  // namespace Devaze::Game
