#pragma once

#include "cardgames/common/TableCard.h"

namespace Devaze::Game {

/// The card over the table while the player joins, and then while the seats fill.
class WaitCard : public TableCard {
public:
    static constexpr int WaitSeats = 4;

    WaitCard() = default;
    WaitCard(UiKit& app, Node& stage, Color dimmer);

    /// The seal and the note. `prizeNote` is the sentence that says who takes what.
    void SetStake(int stake, const std::string& prizeNote) const;
    /// "ENTRANDO NA MESA...", with no seats or countdown.
    void ShowJoining(std::string_view body = {}) const;
    /// "AGUARDANDO JOGADORES" and the countdown, with every box hidden until `ShowSeat` fills it.
    void ShowRoom(std::string_view body, int secondsLeft) const;

    /// Shows who has that seat of the view in a box, centred on that column of the card. A bot's seat is vacant.
    template <class View>
    void ShowSeat(int box, float centerX, const View& view, int seat) const {
        const auto* record = view.SeatOf(seat);
        if (!record || record->isBot) return ShowVacant(box, centerX);
        ShowPlayer(box, centerX, record->avatar, record->userId, record->username, seat == view.mySeat);
    }

    /// For a game's own labels, which then show and hide with the room or the box.
    Node& Details() const { return _details; }
    Node& Box(int box) const { return _boxes.at(box).root; }

private:
    struct SeatBox {
        Ref<Node> root;
        Ref<Image> ring;
        Ref<Image> avatar;
        Ref<Label> question;
        Ref<Label> name;
    };

    SeatBox BuildBox(int box) const;
    void BuildCountdown();
    const SeatBox& ShowBox(int box, float centerX, bool taken) const;
    void ShowVacant(int box, float centerX) const;
    void ShowPlayer(int box, float centerX, int avatar, const std::string& userId, const std::string& username,
                    bool own) const;

    Ref<Label> _seal;
    Ref<Label> _title;
    Ref<Label> _body;
    Ref<Label> _note;
    Ref<Node> _details;
    std::array<SeatBox, WaitSeats> _boxes;
    Ref<Label> _count;
    Ref<Label> _beforeCount;
    Ref<Label> _afterCount;
};

}  // namespace Devaze::Game
