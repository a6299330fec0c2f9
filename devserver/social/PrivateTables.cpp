/*
 * Opens a cash table under a fresh code and finds it again when someone types that code. `Create`
 * and `LookUp` seat nobody: both answer with the same description, whose `matchId` leads to the
 * table.
 */
#include "devserver/social/PrivateTables.h"

#include "devserver/poker/PokerCatalog.h"

namespace Devaze::DevServer {
namespace {

constexpr int kCodeLength = 6;
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

PrivateTableDto Describe(const CashTable& table) {
    const CashRules& rules = table.Rules();
    return {.ok = true,
            .code = table.Info.Code,
            .matchId = table.Id,
            .tier = rules.TierId,
            .name = rules.Name,
            .bots = rules.Bots,
            .buyIn = rules.BuyIn};
}

}  // namespace

PrivateTables::PrivateTables(Server& server) : Feature(server) {
    Serve("create_private_table", &PrivateTables::Create);
    Serve("join_private_table", &PrivateTables::LookUp);
}

PrivateTableDto PrivateTables::Create(Account& caller, const CreateRequest& request) const {
    const CashRules* tier = FindBy(PokerCatalog::Tiers(), &CashRules::TierId, request.tier);
    if (!tier) return {.error = "Este nível de aposta não existe."};
    // The chips are only compared here, not taken.
    if (caller.chips < tier->BuyIn) return {.error = "Fichas insuficientes para esta mesa."};

    // A copy, so that the choice of bots doesn't reach the catalogue's tier.
    CashRules rules = *tier;
    rules.Bots = request.bots;
    // Empty at first so that the loop draws at least once; it draws again while another table has
    // the code.
    std::string code;
    while (code.empty() || Find(code)) code = Host.Dice.Code(kCodeLength, kCodeLetters);
    return Describe(Host.Matches.Open<CashTable>(rules, code));
}

PrivateTableDto PrivateTables::LookUp(Account& caller, const CodeRequest& request) const {
    // Codes consist of capitals, so typed small letters and outer spaces must go before the exact
    // comparison.
    const CashTable* table = Find(Text::Upper(Text::Trim(request.code)));
    if (!table) return {.error = "Nenhuma mesa tem este código."};
    // Whoever already sits at a full table can still look it up.
    if (!table->HasRoom() && !table->HasPlayer(caller.id)) return {.error = "Esta mesa está cheia."};
    return Describe(*table);
}

const CashTable* PrivateTables::Find(const std::string& code) const {
    if (code.empty()) return nullptr;  // that of every open table
    return Host.Matches.FindIf<CashTable>([&](const CashTable& table) { return table.Info.Code == code; });
}

}  // namespace Devaze::DevServer
