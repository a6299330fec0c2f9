#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

// Empty slot. Weak, so that the real flows take their place.
[[gnu::weak]] Task<> LobbyRoot::EnterTableAsync(std::string) {
    return {};
}
[[gnu::weak]] void LobbyRoot::EnterTournament(const std::string&) {}
[[gnu::weak]] void LobbyRoot::EnterChallenge(const std::string&, const std::optional<std::string>&) {}
[[gnu::weak]] void LobbyRoot::EnterCampo(const Campo&) {}
[[gnu::weak]] std::optional<Campo> LobbyRoot::CampoEscolhido() {
    return {};
}
[[gnu::weak]] void LobbyRoot::OnCardEnter(int) {}
[[gnu::weak]] void LobbyRoot::OnCardEnter2(int) {}
[[gnu::weak]] void LobbyRoot::OnCasinoPlayClicked() {}

}  // namespace Devaze::Game
