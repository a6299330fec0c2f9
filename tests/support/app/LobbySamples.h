#pragma once

#include <string>
#include <vector>

#include "support/app/AppDriver.h"
#include "support/ui/TempAssets.h"

/// Replies for the lobby's cards, halls and panels that take days of play to come by, and the ways to those pages.
namespace Devaze::Testing::LobbySamples {

/// Five stakes and a tournament of every kind for poker, three tables and three tournaments for blackjack.
TierListDto Lists();
/// Available, with twelve players in the week's ranking and the player fourth.
FreerollDto Freeroll();
/// Played today, with the player second.
DailyChallengeDto Daily();
/// Two bosses beaten, the third open, and seven locked.
CampaignDto Campaign();

/// The taps that lead from the top of the lobby to a page.
using Path = std::vector<std::string>;
inline const Path kHoldem{"VER MESAS"};
inline const Path kSitGo{"TORNEIOS", "SIT & GO"};
inline const Path kSpin{"TORNEIOS", "POKER SPIN"};
inline const Path kSpecials{"TORNEIOS", "TORNEIOS ESPECIAIS"};
inline const Path kFreeroll{"TORNEIOS", "FREEROLL DIÁRIO"};
inline const Path kOmaha{"MODOS ESPECIAIS", "OMAHA PLO"};
inline const Path kDaily{"MODOS ESPECIAIS", "DESAFIO DIÁRIO"};
inline const Path kCampaign{"MODOS ESPECIAIS", "CAMPANHA"};
inline const Path kPresets{"ESCOLHER MESA"};
inline const Path kBlackjackTables{"BLACKJACK", "VER MESAS"};
inline const Path kBlackjackTournaments{"BLACKJACK", "TORNEIOS"};
inline const Path kBlackjackKnockouts{"BLACKJACK", "ELIMINATÓRIO"};

/// Starts the app as a guest, follows the path and lets the page load.
void StartAt(AppDriver& app, const Path& path);
/// Starts the app as a guest whose home page is still waiting for its first reply.
void StartLoading(AppDriver& app);

/// The payload of the only call of that procedure, once it has put the player at a poker table.
std::string SeatedBy(AppDriver& app, const std::string& procedure);

/// A plain backdrop for the poker and blackjack halls, and plain table pictures for blackjack's alone.
class PlainHallArt {
public:
    PlainHallArt();

private:
    TempAssets _assets;
};

}  // namespace Devaze::Testing::LobbySamples
