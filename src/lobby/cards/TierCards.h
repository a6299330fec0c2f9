#pragma once

#include "lobby/LobbyRoot.h"
#include "lobby/cards/TierCard.h"

namespace Devaze::Game {

/// The cards of the open category: its tables or tournaments, side by side on the content of the card row.
class TierCards {
public:
    TierCards(LobbyRoot& app, Node& content);

    /// Lays out and fills the first `count` cards from the lobby's state, and sizes the content to them.
    /// `recommended` is a card's index, or -1.
    void Fill(int count, int recommended);
    /// Sets the alpha of the recommended card's glow.
    void Pulse(float alpha);

private:
    void FillCategoryCard(int index) const;

    const LobbyState& _lobby;
    Ref<Node> _content;
    std::vector<TierCard> _cards;
    int _recommended = -1;
};

}  // namespace Devaze::Game
