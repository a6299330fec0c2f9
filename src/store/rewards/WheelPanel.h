#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

class WheelFace;
class WheelSparks;

/// The lucky wheel: one free spin a day. The server draws the prize, and the wheel then turns to it.
class WheelPanel : public OverlayOf<StoreRoot> {
public:
    explicit WheelPanel(StoreRoot& app);
    ~WheelPanel() override;

    void Tick() override;

private:
    void BuildInfoCard();
    /// At the first opening, since its pictures are large.
    void BuildWheel();

    void OnOpen() override;
    Task<> Load();
    void Build(const WheelDto& wheel);
    void Refresh();
    Task<> OnSpin();
    void Finish(double now);
    /// Keeps the wheel that a spin's reply carries, when it carries one.
    void Keep(const WheelDto& wheel);
    void ShowNextSpin();

    std::unique_ptr<WheelFace> _face;
    std::unique_ptr<WheelSparks> _sparks;
    Ref<Label> _status;
    Ref<Label> _result;
    Ref<Label> _next;
    Ref<Label> _chances;
    Ref<Label> _chances2;
    Ref<Button> _spin;

    WheelDto _data;
    /// The reply that the turning wheel is on its way to.
    std::optional<WheelSpinDto> _pending;
    bool _busy = false;
    Subscription _accountWatch = App.AccountReset.Subscribe([this] { _data = {}; });
};

}  // namespace Devaze::Game
