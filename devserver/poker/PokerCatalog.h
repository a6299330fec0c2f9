#pragma once

#include <string>
#include <vector>

#include "devserver/poker/tables/CashTable.h"
#include "devserver/poker/tables/TournamentRules.h"
#include "net/records/LobbyRecords.h"

/// What the lobby offers.
namespace Devaze::DevServer::PokerCatalog {

/// A table preset: a tier or a tournament in a look of its own.
struct Preset {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string TierId;
    std::string TournamentId;
    std::string Felt;
    std::string ChipStyle;
    int Seats = 6;
    int HandsToWin = 0;  ///< these two unlock it
    int ChipsToHave = 0;
};

/// The Hold'em tiers, lowest first.
const std::vector<CashRules>& Tiers();
const std::vector<CashRules>& OmahaTiers();
/// Every format at each of the four stakes. A ticket has the id of its tournament.
const std::vector<TournamentRules>& Tournaments();
const std::vector<Preset>& Presets();

/// These refuse an unknown id.
const CashRules& Tier(const std::string& id);
const CashRules& OmahaTier(const std::string& id);
const TournamentRules& Tournament(const std::string& id);
const Preset& PresetNamed(const std::string& id);

/// As the app names it, such as "avancado".
std::string NameOf(BotLevel level);

}  // namespace Devaze::DevServer::PokerCatalog
