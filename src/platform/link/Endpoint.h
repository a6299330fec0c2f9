#pragma once

#include <memory>
#include <string>

#include "platform/link/GameClient.h"

/// What the two halves of the client package share.
namespace Devaze::Platform::Detail {

inline constexpr double kRequestSeconds = 20;
inline constexpr const char* kNoSession = "Sem sessão";
inline constexpr const char* kForeignReply = "O servidor deu uma resposta inesperada";

struct Endpoint {
    std::string baseUrl;
    std::string serverKey;
};

/// Refreshes the session's tokens when it is about to expire, and otherwise ends at once.
Task<> FreshenAsync(Endpoint endpoint, SessionPtr session);

std::shared_ptr<GameSocket> MakeSocket(Endpoint endpoint);

}  // namespace Devaze::Platform::Detail
