#pragma once

#include <string>

#include "devserver/core/Basics.h"

namespace Devaze::DevServer {

/// Names another player.
struct UserRequest {
    std::string userId;
};
BOOST_DESCRIBE_STRUCT(UserRequest, (), (userId))

/// A friend's code or a private table's, as it was typed.
struct CodeRequest {
    std::string code;
};
BOOST_DESCRIBE_STRUCT(CodeRequest, (), (code))

inline constexpr const char* kUnknownPlayer = "Jogador não encontrado.";

}  // namespace Devaze::DevServer
