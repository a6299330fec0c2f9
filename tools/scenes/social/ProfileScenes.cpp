/*
 * Shows the profile, the hand history, replays and the cosmetics shop. Three helpers build the
 * scenes: one for a new guest, one for a veteran with a recorded evening and a list of texts to
 * tap, and one that records a single hand and steps through its replay. Records are written before
 * the app starts, and pages open after it.
 */
#include "support/app/ProfileRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace Profile;

auto Taps(void (*open)(AppDriver&), std::vector<std::string> texts = {}) {
    return [=](AppDriver& app) {
        MakeVeteran(app);
        RecordAnEvening(app);
        app.StartAsGuest();
        app.Wait(2);  // the pictures that the app paints ahead
        open(app);
        // Texts are tapped in list order with a wait after each, so a tab must come before
        // whatever lies inside it, as "VERSOS" does before "COMPRAR".
        for (const std::string& text : texts) TapAndWait(app, text);
    };
}

auto AsNewGuest(void (*open)(AppDriver&)) {
    return [=](AppDriver& app) {
        app.StartAsGuest();
        open(app);
    };
}

auto Replays(HandRecordDto hand, int steps) {
    return [=](AppDriver& app) {
        // Hand and step count are copied into the scene, so the hand can be a temporary.
        Record(app, hand);
        app.StartAsGuest();
        OpenReplay(app);
        StepReplay(app, steps);
    };
}

HandRecordDto OmahaHand() {
    // Starts from the ordinary six-player showdown and gives players 1 and 2 four hole cards each,
    // as Omaha deals; the rest of the hand stays as it was.
    HandRecordDto hand = ShowdownHand(6);
    hand.players[1].hole = {"As", "Ah", "9c", "4d"};
    hand.players[2].hole = {"Kc", "Kd", "6h", "5h"};
    return hand;
}

const Scene newProfile("social/profile-new", AsNewGuest(OpenProfile));
const Scene avatars("social/profile-avatars", Taps(OpenProfile, {"Salvar"}));
const Scene frames("social/profile-frames", Taps(OpenProfile, {"MOLDURAS", "Rubi"}));
const Scene backs("social/profile-backs", Taps(OpenProfile, {"VERSOS"}));
const Scene felts("social/profile-felts", Taps(OpenProfile, {"FELTROS"}));
const Scene titles("social/profile-titles", Taps(OpenProfile, {"TÍTULOS"}));

const Scene noHands("social/hands-empty", AsNewGuest(OpenHands));
const Scene hands("social/hands", Taps(OpenHands));
const Scene sessions("social/hands-sessions", Taps(OpenHands, {"SESSÕES"}));
const Scene replayFlop("social/replay-nine-seats", Replays(ShowdownHand(9), 11));
const Scene replayEnd("social/replay-showdown", Replays(ShowdownHand(), 10));
const Scene replayOmaha("social/replay-omaha", Replays(OmahaHand(), 13));

const Scene shopFelts("social/cosmetics-felts", Taps(OpenCosmeticShop));
const Scene shopBacks("social/cosmetics-backs", Taps(OpenCosmeticShop, {"VERSOS", "COMPRAR"}));
const Scene shopFrames("social/cosmetics-frames", Taps(OpenCosmeticShop, {"MOLDURAS", "Obsidiana"}));

}  // namespace
}  // namespace Devaze::Testing
