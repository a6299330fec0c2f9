/*
 * Lists the Omaha stakes for display, and seats the player at one through the root's general entry
 * flow.
 */
#include "lobby/Omaha.h"

#include "platform/core/Text.h"

namespace Devaze::Game::Omaha {

Task<std::optional<std::vector<OmahaTierDto>>> FetchTiers(const ServerCall* call) {
    auto reply = co_await call->Ask(call->Client()->ListOmahaAsync(), "Falha ao carregar as mesas de Omaha: ");
    if (!reply) co_return std::nullopt;

    // Keeps the first stakes in the server's order: of five, the first three remain.
    if (Count(reply->tiers) > MaxRows) reply->tiers.resize(MaxRows);
    for (OmahaTierDto& tier : reply->tiers) tier.name = Text::Or(tier.name, "Omaha");
    co_return std::move(reply->tiers);
}

Task<> Enter(RootContext& app, std::string tierId) {
    // The id is captured by copy, because the join may run after this function has returned and
    // its parameter is gone.
    return app.EnterCustomAsync([tierId](PokerClient& client) { return client.JoinOmahaAsync(tierId); },
                                {.loading = "Procurando mesa de Omaha...",
                                 .failure = "Não foi possível entrar na mesa de Omaha",
                                 .tooFewChips = "Fichas insuficientes para esta mesa"});
}

}  // namespace Devaze::Game::Omaha
