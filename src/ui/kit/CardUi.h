#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Prelude.h"

/// A playing card on a stage.
namespace Devaze::Game::CardUi {

/// Handles to the nodes of one card, which belong to its parent. `root` is false once they are destroyed.
struct Card {
    Ref<Node> root;
    Ref<Image> body;
    Ref<Label> rank;
    Ref<Image> suit;
    /// The index in the bottom-right corner, upside down.
    Ref<Label> rank2;
    Ref<Image> suit2;
    std::string code;
};

/// A card 1.4 times as high as wide, anchored at its parent's top-left corner with the pivot in its middle.
Card Create(Node& parent, std::string_view code, float width);
/// Shows that card in the present deck. "??", and any other text that names no card, shows the equipped back.
void Set(Card& card, std::string_view code);
/// From the parent's top-left corner, y downwards.
void PlaceCenter(const Card& card, float x, float y);

Sprite Face(std::string_view code);
/// The back that the player has equipped.
Sprite Back();
/// A white mask of suit 0 to 3, to be tinted.
Sprite SuitSprite(int suit);

/// Forgets the faces and the suits. A card shows the new ones when it is next `Set`.
void ClearCache();

}  // namespace Devaze::Game::CardUi
