/*
 * Plays real hands from the lobby to the table. The bots' style is fixed before the app starts,
 * which makes the course of the hand predictable enough to wait for texts.
 */
#include "devserver/player/Profiles.h"
#include "devserver/poker/Poker.h"
#include "support/app/LobbySamples.h"
#include "tools/scenes/Scene.h"

// Tables that the whole app reaches, in hands that the stand-in server deals.

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

const Scene preset("table/preset", [](AppDriver& app) {
    // Bots that only call never raise, so the turn comes round to the player without a bet to
    // answer beyond the blinds.
    app.Server.Get<DevServer::Poker>().Rig.Style = DevServer::BotStyle::AlwaysCalls;
    app.Server.Get<DevServer::Profiles>().Stats(app.Player()).handsWon = 30;
    app.Player().chips = 50'000;
    StartAt(app, kPresets);
    app.Tap("Salão Vinho");
    app.Tap("JOGAR");
    app.WaitFor("SUA VEZ", 30);
    app.Wait(1);
});

const Scene nineAllIn("table/9-all-in", [](AppDriver& app) {
    // A reference, so the changes below reach the server's own rig. Since the bots shove, "Pagar"
    // answers an all-in and the hand runs to its end.
    DevServer::PokerRig& rig = app.Server.Get<DevServer::Poker>().Rig;
    rig.Seats = 9;
    rig.Style = DevServer::BotStyle::AlwaysShoves;
    StartAt(app, {});
    app.Tap("JOGAR");
    app.WaitFor("SUA VEZ", 30);
    app.Tap("Pagar");
    app.WaitFor("Fim da mão", 30);
    app.Wait(3);
});

}  // namespace
}  // namespace Devaze::Testing
