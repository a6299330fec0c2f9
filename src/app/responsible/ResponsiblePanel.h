#pragma once

#include "platform/widgets/InputField.h"
#include "root/Polling.h"
#include "root/StatusLine.h"
#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// The responsible-gaming centre: the monthly spending limit and the voluntary pause, which the server keeps and
/// enforces; the session reminder's interval; and the ways to help.
class ResponsiblePanel : public OverlayOf<StoreRoot> {
public:
    ResponsiblePanel(StoreRoot& app, std::function<void()> openReport, std::function<void()> openHelp);

    void Tick() override;

private:
    /// In cents a month; 0 is no limit.
    static constexpr std::array LimitOptions{0, 2000, 5000, 10'000, 20'000, 50'000, 100'000};

    // ResponsibleLayout.cpp
    Image& AddCard(std::string_view name, Rect area, std::string_view title, bool highlight = false);
    void AddExplanation(Node& card, Align align, Rect area, std::string_view text);
    void BuildLimit();
    void BuildPause();
    void BuildSession(std::function<void()> openReport, std::function<void()> openHelp);
    void BuildConfirm();

    void OnOpen() override;
    Task<> LoadAsync();
    Task<> SetLimitAsync(int cents);
    void AskPause(int days);
    Task<> PauseAsync();
    void CycleSession();

    void Store(const RgDto& state);
    /// Takes over the state of an accepted change, or shows why there was none.
    bool Accept(const Reply<RgResultDto>& reply, std::string_view refusal);
    bool CanChange() const { return _loaded && !_busy; }
    bool ChangePending() const { return _state.pendingEffectiveInMs > 0; }
    bool PauseConfirmed() const;

    void Refresh();
    void RefreshConfirm();
    std::string LimitText() const;

    Ref<Label> _limitStatus;
    std::array<Ref<Button>, LimitOptions.size()> _limitButtons;
    StatusLine _message;
    Ref<Label> _pauseStatus;
    Ref<Button> _pause7;
    Ref<Button> _pause30;
    Ref<Button> _sessionButton;

    Ref<Image> _confirmRoot;
    Ref<Label> _confirmBody;
    Ref<InputField> _confirmInput;
    Ref<Button> _confirmButton;

    RgDto _state;
    ReplyAge _stateAge;
    /// The state has arrived since the panel opened.
    bool _loaded = false;
    bool _busy = false;
    /// The length of the pause that waits for its confirmation.
    int _pendingDays = 0;
    Poller _countdown{1};
};

}  // namespace Devaze::Game
