#pragma once

#include "social/hands/HandsPanel.h"
#include "social/hands/ReplaySeat.h"

namespace Devaze::Game {

/// Plays a recorded hand back step by step, on a layer that covers the panel.
class HandsPanel::Replay {
public:
    Replay(const UiKit& app, Node& stage);

    void Show(HandRecordDto hand, HandAnalysisDto analysis);
    void Hide();
    void Tick();

private:
    /// The ellipse that the seats lie on.
    static constexpr float Cx = 960, Cy = 500, Rx = 640, Ry = 250;

    void BuildTable(const UiKit& app);
    void BuildControls(const UiKit& app);

    void SeatPlayers();
    void StepByHand(int delta);
    void Go(int delta);
    void ToggleAuto();
    void Draw();
    bool AtEnd() const { return _index == _hand.Steps() - 1; }

    Ref<Image> _root;
    Ref<Label> _title;
    Ref<Label> _desc;
    Ref<Label> _step;
    Ref<Label> _pot;
    Ref<Label> _eq;
    Ref<Button> _prev;
    Ref<Button> _next;
    Ref<Button> _auto;
    std::array<CardUi::Card, 5> _board;
    std::vector<ReplaySeat> _seats;

    HandSteps _hand;
    HandAnalysisDto _analysis;
    int _index = 0;
    bool _autoOn = false;
    /// On the unscaled clock.
    double _nextAuto = 0;
};

}  // namespace Devaze::Game
