#pragma once

#include "net/PokerClient.h"
#include "platform/core/Json.h"
#include "platform/link/GameClient.h"

/// The templates of `PokerClient`, for its own source files.
namespace Devaze::Net {

/// Whether the server refused with one of these status codes.
template <class... Code>
bool HasStatus(const std::exception_ptr& failure, Code... codes) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const Platform::ApiError& error) {
        return ((error.StatusCode() == codes) || ...);
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

template <class Result>
Task<Result> PokerClient::WithSessionAsync(std::function<Task<Result>()> call) {
    const auto self = shared_from_this();
    const int signIn = _signIn;
    std::exception_ptr refusal;
    try {
        co_await EnsureSessionAsync();
        if (!_session) throw Platform::Error("Sem sessão no servidor");
        co_return co_await call();
    } catch (const SessionEndedException&) {
        refusal = std::current_exception();
    } catch (const Platform::ApiError& error) {
        if (error.StatusCode() != 401) throw;
        refusal = std::current_exception();
    }
    if (signIn == _signIn) co_await SessionEndedAsync();
    std::rethrow_exception(refusal);
}

/// A reply that is empty or null fails the call, unless `Reply` is an optional.
template <class Reply>
Task<Reply> PokerClient::CallAsync(std::string rpcId, std::optional<std::string> payload) {
    const std::string text = co_await CallTextAsync(std::move(rpcId), std::move(payload));
    if constexpr (requires(Reply reply) { reply.has_value(); }) {
        co_return text.empty() ? Reply() : Platform::Json::Read<Reply>(text);
    } else {
        auto reply = Platform::Json::Read<std::optional<Reply>>(text);
        if (!reply) throw Platform::Error("O servidor respondeu sem dados");
        co_return std::move(*reply);
    }
}

}  // namespace Devaze::Net
