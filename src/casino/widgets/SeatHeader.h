#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// A player's face, name and status at a casino table: 300 × 80, and hidden at first.
class SeatHeader {
public:
    SeatHeader() = default;
    SeatHeader(UiKit& app, Node& parent, std::string_view name, Vec2 topLeft);

    /// Shows the header with that seat record's face, masked for a blocked player. The plain ring gets the colour, and
    /// gives way to an equipped frame.
    template <class Seat>
    void Show(const Seat& seat, Color ringColor) {
        ShowFace(seat.avatar, seat.userId, seat.frame, ringColor);
    }
    void Hide() { Root->Hide(); }

    Ref<Node> Root;
    Ref<Image> Ring;
    Ref<Label> Name;
    Ref<Label> Status;

private:
    void ShowFace(int avatar, const std::string& userId, const std::string& frameId, Color ringColor);

    UiKit* _app = nullptr;
    Ref<Image> _avatar;
    Ref<Image> _frame;
};

}  // namespace Devaze::Game
