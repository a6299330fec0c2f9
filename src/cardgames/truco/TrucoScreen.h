#pragma once

#include <optional>

#include "cardgames/common/CardGameScreen.h"
#include "cardgames/truco/TrucoCards.h"
#include "cardgames/truco/TrucoSetupCard.h"

namespace Devaze::Game {

/// The Truco table. It draws the views that the server pushes, offers the moves they allow and sends the player's.
class TrucoScreen : public CardGameScreen {
public:
    TrucoScreen(UiKit& app, Page page, std::function<void()> onExit);

    /// Shows the screen and joins a match. Options that Truco does not have give paulista, one against one, friendly.
    void EnterDirect(std::shared_ptr<PokerClient> client, const std::string& variant, int players, int stake,
                     bool catchSignals);

    /// A lone rival sits at the top, and so does a partner.
    static int SlotOf(const TrucoViewDto& view, int seat);

private:
    /// Stored preferences: what the last match was played with.
    static constexpr const char* kVariantKey = "truco_variant";
    static constexpr const char* kPlayersKey = "truco_players";

    // TrucoBuild.cpp
    void Build();
    void AddTableEmblem();
    void AddSuitMark(int suit, Vec2 center);
    void BuildScoreboard();
    void BuildSignals();
    void BuildSlots();
    void BuildMoves();
    void BuildWaitTeams();
    void LoadStoredOptions();

    // TrucoScreen.cpp
    void Enter();
    void StartMatch();
    void PlayAgain() override;
    void Tick() override;
    void OnState(const TrucoViewDto& view, bool resynced);
    void Send(std::string_view type);
    void SendOnze(bool play);
    void PlayCard(int index);
    void SendSignal(const std::string& id);
    void OnReaction(const ReactionDto& reaction) override;
    void RefreshReactPopup() override;

    // TrucoRender.cpp
    void Render();
    void ShowStake(int stake, int64_t prize);
    void UpdateWait();
    void ChooseTrick();
    void UpdateScoreboard();
    void UpdateSlots();
    void UpdateShout();
    void Rebuild();
    void DrawViraTexts();
    void DrawActions();
    void UpdateFinish();

    std::shared_ptr<PokerClient> _net;
    TrucoOptions _options;
    TrucoViewDto _view;
    Cooldown _signalLimit;

    /// The trick in the middle of the table. A completed one stays there until `_holdUntil`.
    int _dispIdx = 0;
    std::optional<double> _holdUntil;
    std::optional<int> _lastHandNo;
    std::optional<int> _lastEventN;
    /// What the cards were last drawn from; empty forces a rebuild.
    std::string _signature;

    std::optional<TrucoCards> _cards;
    std::optional<TrucoSetupCard> _setup;
    std::array<TimedText, kSlots> _shouts;
    std::array<Ref<Label>, WaitCard::WaitSeats> _wTeam;

    Ref<Label> _timer;
    Ref<Label> _scoreUs;
    Ref<Label> _scoreThem;
    Ref<Label> _valueText;
    Ref<Label> _noteText;
    Ref<Label> _viraLabel;
    Ref<Label> _viraText;
    Ref<Image> _bannerPanel;
    Ref<Label> _banner;
    Ref<Node> _signals;
    Ref<Label> _sigTitle;

    Ref<Label> _info;
    Ref<Button> _btnTruco;
    Ref<Button> _btnAccept;
    Ref<Button> _btnRun;
    Ref<Button> _btnRaise;
    Ref<Button> _btnPlay;
    Ref<Button> _btnFold;
};

}  // namespace Devaze::Game
