#pragma once

#include <cstdint>

/// The opcodes of match messages.
namespace Devaze::Net::Op {

// To the server.
inline constexpr int64_t Action = 1;
inline constexpr int64_t Rebuy = 2;
inline constexpr int64_t Reaction = 3;
inline constexpr int64_t Addon = 4;
inline constexpr int64_t ChatSend = 5;
inline constexpr int64_t BjBet = 20;
inline constexpr int64_t BjInsurance = 21;
inline constexpr int64_t BjAction = 22;
inline constexpr int64_t TrucoAction = 40;
inline constexpr int64_t CoringaAction = 41;

// From the server.
inline constexpr int64_t State = 10;          ///< `TableViewDto`
inline constexpr int64_t Error = 11;          ///< `ErrorDto`
inline constexpr int64_t ReactionBcast = 12;  ///< `ReactionDto`
inline constexpr int64_t ChatBcast = 13;      ///< `ChatMsgDto`
inline constexpr int64_t ChatError = 14;      ///< `ChatErrorDto`
inline constexpr int64_t BjState = 30;        ///< `BjTableDto`
inline constexpr int64_t TrucoState = 31;     ///< `TrucoViewDto`
inline constexpr int64_t CoringaState = 32;   ///< `CoringaViewDto`

}  // namespace Devaze::Net::Op
