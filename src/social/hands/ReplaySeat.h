#pragma once

#include "social/hands/HandSteps.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// One player's place at the replay's table.
class ReplaySeat {
public:
    ReplaySeat(const UiKit& app, Node& parent, int index);

    /// Shows that player around a point of the stage.
    void Seat(const RecordPlayerDto& player, Vec2 center) const;
    void Hide() const { _root->Hide(); }
    void Draw(const HandSteps::Seat& state);

private:
    Ref<Node> _root;
    Ref<Image> _avatar;
    Ref<Label> _name;
    Ref<Label> _info;
    std::array<CardUi::Card, 4> _cards;
    Ref<Image> _dealer;
};

}  // namespace Devaze::Game
