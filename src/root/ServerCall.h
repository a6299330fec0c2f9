#pragma once

#include <memory>
#include <optional>

#include "net/PokerClient.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// What the server answered, or nothing and the failure's message.
template <class Record>
struct Reply : std::optional<Record> {
    std::string failure;
};

/// One exchange with the game server, from `RootContext::BeginCall`. It holds the client and a busy flag until the
/// end of its scope, and is false when the exchange cannot start.
///
///     const ServerCall call = App.BeginCall(_busy);
///     if (!call) co_return;
///     const auto reply = co_await call.Ask(call->GetClubsAsync(), "Falha ao carregar os clubes: ");
///     if (reply) Render(*reply); else _status->SetText("Não foi possível carregar os clubes agora.");
class [[nodiscard]] ServerCall {
public:
    ServerCall() = default;
    ServerCall(std::shared_ptr<PokerClient> client, const int& signIn, bool* busy);

    explicit operator bool() const { return _client != nullptr; }
    PokerClient* operator->() const { return _client.get(); }
    const std::shared_ptr<PokerClient>& Client() const { return _client; }

    /// The player has signed out, or into another account, since the call began.
    bool AccountChanged() const { return *_signIn != _signInAtStart; }

    /// Waits for a reply. A failure is logged between prefix and suffix, and gives none. When the account has
    /// changed meanwhile it throws `CancelledError`, which ends the awaiting flow in silence.
    template <class Record>
    Task<Reply<Record>> Ask(Task<Record> request, std::string logPrefix, std::string logSuffix = {}) const {
        const std::exception_ptr failure = co_await request.Settled();
        if (AccountChanged()) throw CancelledError();
        if (!failure) co_return {{request.Result()}};
        Log::Warning(logPrefix + MessageOf(failure) + logSuffix);
        co_return {{}, MessageOf(failure)};
    }

private:
    std::shared_ptr<PokerClient> _client;
    const int* _signIn = nullptr;
    int _signInAtStart = 0;
    std::optional<BusyScope> _busy;
};

}  // namespace Devaze::Game
