#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

/// The way back and the title of a sub-page or a category, and the stake bar of the poker tournaments.
class LobbyHeaders {
public:
    LobbyHeaders(LobbyRoot& app, Node& page);

    void Update(const LobbyState& lobby) const;

private:
    void BuildSubHeader(LobbyRoot& app, Node& page);
    void BuildCategoryHeader(LobbyRoot& app, Node& page);

    Ref<Node> _subHeader;
    Ref<Label> _subTitle;
    Ref<Node> _catHeader;
    Ref<Label> _catTitle;
    Ref<Image> _stakeCapsule;
    std::array<Ref<Button>, StakeNames.size()> _stakeButtons;
};

}  // namespace Devaze::Game
