#pragma once

#include "table/hud/TableWidgets.h"

/// What the results of a tournament and of a challenge share.
namespace Devaze::Game::ResultCard {

inline Image& Build(const UiKit& kit, Node& veil, TableWidgets::Fractions area) {
    return TableWidgets::Frac(kit.Img(veil, "Card", {0.05f, 0.1f, 0.11f, 0.98f}, true), area);
}

inline Button& MenuButton(Node& card) {
    return TableWidgets::MakeButton(card, "Voltar ao menu", 42, kGreen);
}

}  // namespace Devaze::Game::ResultCard
