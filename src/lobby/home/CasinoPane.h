#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

/// The introduction to video poker, with the way to its machines. It is built hidden, and no control of the lobby
/// leads to it.
class CasinoPane {
public:
    CasinoPane(LobbyRoot& app, Node& page);

    void Update(int chips) const;

private:
    void FillCasinoHome(const UiKit& app) const;
    /// `angle` turns it clockwise.
    void ArtCard(std::string_view code, Vec2 center, float width, float angle) const;

    Ref<Image> _casinoArt;
    Ref<Label> _casinoTitle;
    Ref<Label> _casinoText;
    Ref<Label> _casinoLimits;
    Ref<Button> _casinoPlay;
};

}  // namespace Devaze::Game
