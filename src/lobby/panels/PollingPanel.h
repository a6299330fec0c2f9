#pragma once

#include "lobby/LobbyRoot.h"
#include "platform/core/Coalescer.h"
#include "root/Polling.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// An overlay of the lobby that shows one reply of the server, and asks again while it is open.
class PollingPanel : public OverlayOf<LobbyRoot> {
protected:
    static constexpr std::string_view kLoading = "Carregando...";

    PollingPanel(LobbyRoot& app, std::string_view name, std::string_view title, double pollSeconds)
        : OverlayOf(app, name, title, Lux::GoldLight), _poll(pollSeconds) {}

    /// Empties the widgets, on every opening.
    virtual void ShowLoading() = 0;
    /// One runs at a time, with at most one more queued behind it.
    virtual Task<> Load() = 0;
    /// Once a frame, for the texts that count down.
    virtual void ShowCountdowns() {}

    /// Hands the procedure's reply to `show`. A failure is logged after the prefix and told on `failureLine`.
    template <class Record>
    Task<> Fetch(Task<Record> (PokerClient::*procedure)(), std::string logPrefix, Ref<Label> failureLine,
                 std::type_identity_t<std::function<void(const Record&)>> show) {
        const ServerCall call = App.BeginCall();
        if (!call) co_return;

        const auto reply = co_await call.Ask(std::invoke(procedure, call.Client()), logPrefix);
        if (reply) {
            Age.Restart();
            show(*reply);
            ShowCountdowns();
        } else {
            failureLine->SetText("Não foi possível carregar agora");
        }
    }

    /// Of the last reply that was fetched.
    ReplyAge Age;

private:
    void OnOpen() final {
        ShowLoading();
        _poll.Restart();
        Reload();
    }

    void Tick() final {
        ShowCountdowns();
        if (_poll.Due()) Reload();
    }

    Task<> Reload() {
        return _loads.Run([this] { return Load(); });
    }

    Poller _poll;
    Coalescer _loads;
    Subscription _accountWatch = App.AccountReset.Subscribe([this] { _loads.Forget(); });
};

}  // namespace Devaze::Game
