/*
 * Lays the open category's cards out in a row and has each one filled from the lobby's state. The
 * cards are created once, up to `MaxCards`, and then shown or hidden as the count changes. `Pulse`
 * acts on the card that the last `Fill` marked as recommended.
 */
#include "lobby/cards/TierCards.h"

namespace Devaze::Game {
namespace {

constexpr float CardPad = 80;

}  // namespace

TierCards::TierCards(LobbyRoot& app, Node& content) : _lobby(app.Lobby()), _content(content) {
    for (int i = 0; i < MaxCards; ++i) _cards.emplace_back(app, content, i);
}

void TierCards::Fill(int count, int recommended) {
    // There is one gap fewer than cards, and the `max` keeps an empty row from getting a negative
    // gap.
    const float cardsWidth = CardW * count + CardGap * std::max(count - 1, 0);
    // The content is never narrower than the stage, so a short row can be centred. It also keeps
    // the lower bound of the clamp below at or under 0, as `std::clamp` requires.
    const float width = std::max(cardsWidth + 2 * CardPad, StageW);
    _content->SetSize({width, ViewH});
    // Keeps the player's scroll position, pulled back only if the row became too short for it.
    _content->SetPosition({std::clamp(_content->Position().x, StageW - width, 0.f), _content->Position().y});

    _recommended = recommended;
    for (int i = 0; i < Count(_cards); ++i) {
        if (i < count) {
            _cards[i].ShowAt((width - cardsWidth) / 2 + (CardW + CardGap) * i, i == recommended);
            FillCategoryCard(i);
        } else {
            _cards[i].Hide();
        }
    }
}

void TierCards::Pulse(float alpha) {
    if (const TierCard* card = ItemAt(_cards, _recommended)) card->SetGlow(alpha);
}

void TierCards::FillCategoryCard(int index) const {
    const TierCard& card = _cards[index];
    if (_lobby.Cat == LobbyCat::Devaze) {
        card.FillTierCard(_lobby.Tiers.at(index));
    } else if (_lobby.Cat == LobbyCat::BjMesas) {
        card.FillBjTierCard(_lobby.BlackjackTiers.at(index));
    } else if (_lobby.CatIsBjTour()) {
        card.FillBjTournamentCard(_lobby.BjView.at(index));
    } else {
        card.FillTournamentCard(_lobby.TourView.at(index));
    }
}

}  // namespace Devaze::Game
