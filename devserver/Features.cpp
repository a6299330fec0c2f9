/*
 * Constructs the server's features in one fixed order, each with the server as its host, and
 * leaves them in the server's list. A constructor can register procedures, play checks and event
 * handlers, so the order has effects. `Get` called from a constructor finds only the features
 * added above it, a procedure id served twice belongs to the later feature, and the server's
 * destructor removes the features from the last to the first.
 */
#include "devserver/account/PasswordReset.h"
#include "devserver/account/ProblemReports.h"
#include "devserver/account/ResponsibleGaming.h"
#include "devserver/blackjack/BlackjackRoom.h"
#include "devserver/cardgames/coringa/CoringaRoom.h"
#include "devserver/cardgames/truco/TrucoRoom.h"
#include "devserver/chat/Chat.h"
#include "devserver/metrics/Metrics.h"
#include "devserver/player/CosmeticShop.h"
#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "devserver/player/Referrals.h"
#include "devserver/player/Rewards.h"
#include "devserver/poker/Poker.h"
#include "devserver/poker/history/HandHistory.h"
#include "devserver/poker/modes/Campaign.h"
#include "devserver/poker/modes/Daily.h"
#include "devserver/poker/modes/Freeroll.h"
#include "devserver/rewards/Achievements.h"
#include "devserver/rewards/Album.h"
#include "devserver/rewards/LuckyWheel.h"
#include "devserver/rewards/WelcomeBack.h"
#include "devserver/social/Clubs.h"
#include "devserver/social/Friends.h"
#include "devserver/social/Moderation.h"
#include "devserver/social/PrivateTables.h"
#include "devserver/social/Rankings.h"
#include "devserver/store/Checkout.h"
#include "devserver/store/Missions.h"
#include "devserver/store/OfferEvents.h"
#include "devserver/store/SeasonPass.h"
#include "devserver/videopoker/VideoPoker.h"
#include "devserver/web/WebDocuments.h"

namespace Devaze::DevServer {

// The server's constructor calls this once its state, accounts and ports exist and before it
// schedules the first tick, so a feature may use them while it is being built. If a feature
// throws, the server's construction fails with it.
void AddFeatures(Server& server) {
    server.Add<PasswordReset>();
    // Adds a play check in its constructor. `CheckMayPlay` runs the checks in the order they were
    // added, and the first one that throws decides the refusal.
    server.Add<ResponsibleGaming>();
    server.Add<ProblemReports>();
    server.Add<Metrics>();
    server.Add<Chat>();
    server.Add<Items>();
    server.Add<CosmeticShop>();
    server.Add<Profiles>();
    server.Add<Rewards>();
    server.Add<Referrals>();
    server.Add<WebDocuments>();
    server.Add<Missions>();
    server.Add<SeasonPass>();
    server.Add<OfferEvents>();
    server.Add<Checkout>();
    server.Add<Poker>();
    server.Add<VideoPoker>();
    server.Add<LuckyWheel>();
    server.Add<WelcomeBack>();
    server.Add<Achievements>();
    server.Add<Album>();
    server.Add<HandHistory>();
    server.Add<Moderation>();
    server.Add<Friends>();
    server.Add<PrivateTables>();
    server.Add<Rankings>();
    server.Add<Clubs>();
    server.Add<Freeroll>();
    server.Add<Daily>();
    server.Add<Campaign>();
    server.Add<TrucoRoom>();
    server.Add<BlackjackRoom>();
    server.Add<CoringaRoom>();
}

}  // namespace Devaze::DevServer
