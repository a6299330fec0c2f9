#pragma once

/// What the reward panels say when the server is slow, refuses or fails.
namespace Devaze::Game::RewardTexts {

inline constexpr const char* kLoading = "Carregando...";
inline constexpr const char* kLoadFailed = "Não foi possível carregar agora";
/// For a refusal that gives no reason.
inline constexpr const char* kClaimRefused = "Não foi possível resgatar";
inline constexpr const char* kClaimFailed = "Não foi possível resgatar agora";

}  // namespace Devaze::Game::RewardTexts
