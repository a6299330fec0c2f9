/*
 * Opens lobby pages and panels with chosen data behind them. The helpers return functions that a
 * scene runs later: they put a server reply, tickets or statistics in place first and then start
 * the app at a path. That order matters, because the page should find the data when it first asks
 * for it. Some pages appear twice, once as a new guest sees them and once with a prepared reply.
 */
#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "support/app/LobbySamples.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

/// The page as a new guest finds it.
auto Shows(const Path& path) {
    return [path](AppDriver& app) { StartAt(app, path); };
}

/// The page when the procedure gives that reply.
template <class Record>
auto Shows(const Path& path, const std::string& procedure, Record (*reply)()) {
    // Captures by copy, since the returned function outlives the arguments of this call. The reply
    // is a function pointer and is called when the scene runs, so each run builds a fresh record.
    return [=](AppDriver& app) {
        app.Server.Controls.Replace(procedure, reply());
        StartAt(app, path);
    };
}

auto ShowsCards(const Path& path) {
    return Shows(path, "list_tables", Lists);
}

auto ShowsHall(const Path& path) {
    return [path](AppDriver& app) {
        // The art is kept by the driver and goes in before the app starts, so it is there when the
        // hall is first drawn.
        app.Keep<PlainHallArt>();
        ShowsCards(path)(app);
    };
}

const Scene holdemCards("lobby/cards-holdem", ShowsCards(kHoldem));
const Scene sitGoCards("lobby/cards-sit-and-go", ShowsCards(kSitGo));
const Scene spinCards("lobby/cards-spin", ShowsCards(kSpin));
const Scene specialCards("lobby/cards-special", ShowsCards(kSpecials));
const Scene blackjackCards("lobby/cards-blackjack", ShowsCards(kBlackjackTables));
const Scene blackjackTournamentCards("lobby/cards-blackjack-tournaments", ShowsCards(kBlackjackTournaments));
const Scene knockoutCards("lobby/cards-blackjack-knockout", ShowsCards(kBlackjackKnockouts));

const Scene ticketCards("lobby/cards-tickets", [](AppDriver& app) {
    // Two tickets of each kind are granted before the start, so the cards open with them already
    // owned.
    for (const char* id : {"bronze", "prata"}) app.Server.Get<DevServer::Items>().Grant(app.Player(), "ticket", id, 2);
    ShowsCards(kSitGo)(app);
});

const Scene holdemHall("lobby/hall-holdem", ShowsHall(kHoldem));
const Scene omahaHall("lobby/hall-omaha", ShowsHall(kOmaha));
const Scene blackjackHall("lobby/hall-blackjack", ShowsHall(kBlackjackTables));

const Scene presets("lobby/presets", [](AppDriver& app) {
    app.Server.Get<DevServer::Profiles>().Stats(app.Player()).handsWon = 10;
    StartAt(app, kPresets);
});

const Scene omaha("lobby/omaha", Shows(kOmaha));
const Scene freeroll("lobby/freeroll", Shows(kFreeroll));
const Scene freerollRanking("lobby/freeroll-ranking", Shows(kFreeroll, "get_freeroll", Freeroll));
const Scene daily("lobby/daily", Shows(kDaily));
const Scene dailyPlayed("lobby/daily-played", Shows(kDaily, "get_daily", Daily));
const Scene campaign("lobby/campaign", Shows(kCampaign));
const Scene campaignUnderWay("lobby/campaign-under-way", Shows(kCampaign, "get_campaign", Campaign));

}  // namespace
}  // namespace Devaze::Testing
