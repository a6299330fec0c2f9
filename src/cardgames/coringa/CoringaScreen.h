#pragma once

#include "cardgames/common/CardGameScreen.h"
#include "net/records/CoringaRecords.h"

namespace Devaze::Game {

class CoringaTable;

/// The Coringa table. It draws each view that the server pushes and sends the player's moves; it decides no rule.
class CoringaScreen : public CardGameScreen {
public:
    CoringaScreen(UiKit& app, Page page, std::function<void()> onExit);
    ~CoringaScreen() override;

    /// Shows the screen and joins a match. Any size but 2 or 3 is 4, and a stake of 0 or less is a friendly match.
    void EnterDirect(std::shared_ptr<PokerClient> client, int players, int stake);

    static int64_t PrizeFor(int stake, int players) { return int64_t{stake} * players * 90 / 100; }
    /// A single rival sits at the top, and two sit left and right.
    static int SlotOf(const CoringaViewDto& view, int seat);

private:
    /// How many cards a seat holds.
    struct CountBadge {
        Ref<Image> disc;
        Ref<Label> count;
    };

    // CoringaBuild.cpp
    void Build();
    void BuildSeat(int slot);
    void BuildPicker(Color dimmer);

    // CoringaScreen.cpp
    void ResetScreen();
    void PlayAgain() override;
    void Tick() override;
    void OnState(const CoringaViewDto& view, bool resynced);
    void PlayCard(int index);
    void ChooseColor(int color);
    void ClosePicker();
    void SendPlay(int index, int color);
    void SendSimple(std::string_view type);
    void ToggleLast();

    // CoringaRender.cpp
    void Render(bool animated);
    void ShowTerms(int stake, int64_t prize);
    void UpdateWait();
    void UpdateSlots();
    void UpdateLog();
    void Rebuild(bool animated);
    void UpdateButtons();
    void AnnounceLastCard(int slot);
    void UpdateFinish();

    std::unique_ptr<CoringaTable> _table;
    std::array<CountBadge, kSlots> _badges;
    Ref<Label> _timer;
    Ref<Label> _info;
    TimedText _banner;
    Ref<Button> _btnLast;
    Ref<Button> _btnDraw;
    Ref<Button> _btnPass;
    TableCard _picker;
    Ref<Node> _confetti;

    int _players = 4;
    int _stake = 0;
    CoringaViewDto _view;
    /// Of the last rebuild; empty forces the next.
    std::string _signature;
    /// "ÚLTIMA!" is pressed, and goes with the next play.
    bool _lastArmed = false;
    /// The joker that waits for its colour, the last move that was announced and the slot to act; each -1 for none.
    int _pickIndex = -1;
    int _lastLogN = -1;
    int _activeSlot = -1;
};

}  // namespace Devaze::Game
