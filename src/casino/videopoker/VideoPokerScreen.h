#pragma once

#include "casino/CasinoScreen.h"
#include "casino/match/Cooldown.h"
#include "casino/videopoker/PayTable.h"
#include "casino/widgets/TimedText.h"
#include "root/RootContext.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {

/// The video-poker machine: bet, deal five cards, hold some, draw once. The server deals, judges and pays.
class VideoPokerScreen : public CasinoScreen {
public:
    VideoPokerScreen(RootContext& app, Page page, std::function<void()> onExit);

    /// Shows the machine as the server keeps it: a hand that was left undrawn comes back.
    void Enter();
    void Exit() override;
    void Tick() override;

private:
    static constexpr int kHandSize = 5;
    static constexpr std::array kDenoms{10, 50, 100, 500};

    struct Slot {
        CardUi::Card card;
        Ref<Image> holdTag;
    };

    // VideoPokerBuild.cpp
    void BuildHeader();
    void BuildBetBar();
    Button& AddChoice(int value, int fontSize, Rect area, int& choice);
    Slot BuildSlot(int index, const std::string& code);

    Task<> LoadAsync();
    Task<> MainActionAsync();
    /// Locks the machine until the reply has come, and applies it unless the player has left meanwhile.
    Task<> Send(std::function<Task<VpReplyDto>(PokerClient&)> request, bool initial);
    void Apply(const VpReplyDto& reply, bool initial);
    /// Nothing is held, and the next hand is dealt afresh.
    void ClearHand();
    void Forget();

    bool IsHolding() const { return _view.phase == "hold"; }
    bool TakesInput() const { return !_busy && _moving.IsOver(); }
    int64_t Bet() const { return int64_t{_coins} * _denom; }
    void ToggleHold(int index);
    void ShowHint(std::string_view text);

    // VideoPokerRender.cpp
    void Render(const VpViewDto& view, int chips);
    /// Gives the seconds that the cards take to arrive.
    float RenderHand();
    void RenderResult(float delay);
    void RefreshBet();
    void RefreshHolds();
    void Anim(Routine routine);
    Routine ShowLater(float delay, bool win);
    static float CardX(int index) { return 960 + 270 * (index - 2); }

    RootContext& _app;
    Ref<Image> _chipIcon;
    Ref<Label> _chipsText;
    PayTable _paytable;
    Ref<Label> _result;
    Ref<Node> _cardLayer;
    TimedText _hint;
    std::vector<Ref<Button>> _coinBtns;
    std::vector<Ref<Button>> _denomBtns;
    Ref<Label> _betText;
    Ref<Button> _dealBtn;
    std::vector<Slot> _cards;

    VpViewDto _view;
    int _chips = 0;
    int _coins = PayTable::kMaxCoins;
    int _denom = kDenoms.front();
    std::vector<bool> _holds = std::vector<bool>(kHandSize);
    /// The codes on the table. A place without one gets its card dealt; a changed one turns over.
    std::vector<std::string> _shown;

    bool _busy = false;
    Cooldown _moving;
    int _visit = 0;
    Subscription _accountWatch = _app.AccountReset.Subscribe([this] { Forget(); });
};

}  // namespace Devaze::Game
