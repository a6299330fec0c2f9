#pragma once

#include "net/records/RankingRecords.h"
#include "net/records/SocialRecords.h"
#include "social/PlayerRow.h"

namespace Devaze::Game {

/// The card under a board that tells where the player, or their club, stands.
class OwnRankCard {
public:
    OwnRankCard(const UiKit& app, Node& page, std::function<void()> openClubs);

    void Hide() const { _card->Hide(); }
    /// Hides the card of a player who has no place, except on the season's board.
    void ShowPlayer(const RankingDto& data, std::string_view score) const;
    void ShowClub(const ClubsDto& data) const;

private:
    void ShowTexts(std::string_view label, std::string_view place, std::string_view name) const;

    Ref<Image> _card;
    Ref<Label> _label;
    Ref<Label> _season;
    Ref<Label> _rank;
    Portrait _face;
    Ref<Label> _name;
    Ref<Label> _score;
    Ref<Button> _button;
};

}  // namespace Devaze::Game
