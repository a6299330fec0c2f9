#pragma once

#include "cardgames/common/WaitCard.h"
#include "casino/match/MatchScreen.h"
#include "casino/widgets/CasinoBubbles.h"
#include "casino/widgets/SeatHeader.h"

namespace Devaze::Game {

/// What the Truco and Coringa screens share: the table and its header, four seat slots, and the cards for waiting,
/// finishing and leaving. A game calls each `Build…` once, where it belongs in its drawing order.
class CardGameScreen : public MatchScreen {
public:
    /// The player is always at the bottom.
    enum Slot { Bottom, Left, Top, Right };
    static constexpr int kSlots = 4;

    /// A seat's place in turn order, counted from the player's. Any numbers give 0 to 3.
    template <class View>
    static int Rel(const View& view, int seat) {
        const int size = TableSize(view);
        return static_cast<int>(((int64_t{seat} - std::max(view.mySeat, 0)) % size + size) % size);
    }
    /// How many seats are drawn, whatever the view claims.
    template <class View>
    static int TableSize(const View& view) {
        return Clamp(view.players, 2, kSlots);
    }

protected:
    struct SlotUi {
        SeatHeader Header;
        CasinoBubbles Bubbles;
    };

    /// A seat of the last view.
    struct Occupant {
        int seat = 0;
        int slot = 0;
        std::string userId;
        int avatar = 0;
    };

    static constexpr double kMoveLock = 0.35;

    template <class View>
    static bool HasEnded(const View& view) {
        return view.matchPhase == "finished" || view.game.phase == "game_end";
    }
    static Color RingColor(bool active, bool own) {
        return active ? CardGameColors::Gold : own ? CardGameColors::Us : kWhite.WithAlpha(0.5f);
    }

    CardGameScreen(UiKit& app, Page page, std::function<void()> onExit, const MatchGame& game);

    /// The background and the table, in these colours where there is no art. Gives the node of the drawn table, which
    /// art hides. Every image added to it is drawn as an ellipse.
    Node& BuildTable(Color background, Color felt);
    /// "Sair", `Title` and `Sub`.
    void BuildHeader(float titleWidth, float subWidth);
    void BuildSlot(int slot, Vec2 headerAt, Vec2 bubblesAt);
    /// A move button; it starts hidden.
    Button& ActionBtn(std::string_view label, Color color, Rect area, std::function<void()> onClick);
    /// `Wait`, `Finish` and the leave confirmation. The dimmer's alpha is set for each.
    void BuildCards(Color dimmer, const FinishCard::Layout& finish);

    /// Before a match, and before `OpenMatch`: shows the table with no seats, bubbles or cards over it.
    void ShowEmptyTable();
    /// `Sub`, and the waiting card's seal and note. `prizeNote` is the sentence that says who takes what.
    void ShowStakeTexts(int stake, int64_t prize, const std::string& prizeNote);
    /// A visit that leaves when the match has ended or the stake cannot be paid.
    static MatchVisit StakedVisit(std::function<Task<>(PokerClient&)> join, int stake, std::string failureHint);

    /// For every view, first: notes the match's phase and who sits where, and hides the headers of empty slots. Seats
    /// that the table does not have are left out of `Occupants`.
    template <class View>
    void NoteView(const View& view, int (*slotOf)(const View&, int seat)) {
        std::vector<Occupant> seated;
        for (int seat = 0; seat < TableSize(view); ++seat) {
            const auto* record = view.SeatOf(seat);
            if (record) seated.push_back({seat, slotOf(view, seat), record->userId, record->avatar});
        }
        NoteTable(view.matchPhase, std::move(seated));
    }
    const std::vector<Occupant>& Occupants() const { return _occupants; }

    /// "JOGAR DE NOVO".
    virtual void PlayAgain() = 0;
    /// Shows the bubble at the sender's seat.
    void OnReaction(const ReactionDto& reaction) override;

    Ref<Label> Title;
    Ref<Label> Sub;
    std::array<SlotUi, kSlots> Slots;
    WaitCard Wait;
    FinishCard Finish;

private:
    void BuildConfirm(Color dimmer);
    void DressTable();
    void NoteTable(const std::string& matchPhase, std::vector<Occupant> seated);
    void OnBackClicked();
    void ShowChatBubble(const ChatMsgDto& message) override;
    int AvatarOf(const std::string& userId) const override;

    Ref<Node> _drawnTable;
    Ref<Image> _tableArt;
    TableCard _confirm;
    std::vector<Occupant> _occupants;
    bool _playing = false;
};

}  // namespace Devaze::Game
