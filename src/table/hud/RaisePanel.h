#pragma once

#include "platform/widgets/Slider.h"
#include "table/hud/Turn.h"

namespace Devaze::Game {

class UiKit;

/// Where the player chooses how much to raise: a slider, five presets and a step each way.
class RaisePanel {
public:
    RaisePanel(const UiKit& kit, Node& parent);

    /// The amount stays within the turn's range, or with `restart` goes back to its minimum.
    void SetTurn(const Turn& turn, bool restart);
    int Amount() const { return _raiseSlider->Value(); }

    bool IsOpen() const { return _raiseRow->IsActive(); }
    void SetOpen(bool open);

    /// The amount changed, or the panel opened or closed.
    Event<> Changed;

private:
    void BuildAmountBox(const UiKit& kit);
    void BuildShortcuts();
    void QuickBet(Turn::Preset preset) { _raiseSlider->SetValue(_turn.QuickAmount(preset)); }
    void StepRaise(int direction) { _raiseSlider->SetValue(_turn.Stepped(Amount(), direction)); }
    void UpdateRaiseLabel();

    Ref<Node> _raiseRow;
    Ref<Slider> _raiseSlider;
    Ref<Label> _raiseMax, _raiseValue, _raiseTagText;
    Ref<Image> _raiseTag;
    std::array<Ref<Button>, 5> _quickBtns;
    Turn _turn;
};

}  // namespace Devaze::Game
