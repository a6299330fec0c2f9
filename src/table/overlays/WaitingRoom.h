#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "table/TableState.h"

namespace Devaze::Game {

class UiKit;

/// Covers the table until its tournament starts: the countdown, who is in, and the prizes.
class WaitingRoom {
public:
    WaitingRoom(const UiKit& kit, Node& parent);

    void Update(const TableState& state);
    bool IsShown() const { return _tourLobby->IsActive(); }
    void Hide() { _tourLobby->Hide(); }

private:
    Ref<Image> _tourLobby;
    Ref<Label> _lobbyTitle, _lobbyTimer, _lobbyCount, _lobbyNames, _lobbyPrizes;
};

}  // namespace Devaze::Game
