/*
 * Builds video poker scenes in stages, where holding continues from betting and the winning draw
 * continues from holding.
 */
#include "support/app/VideoPokerRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace VideoPokerRoutes;

void Betting(AppDriver& app) {
    app.StartAsGuest();
    Enter(app);
    app.Tap(app.FindNamed<Button>("3"));
    app.Tap(app.FindNamed<Button>("50"));
}

void Holding(AppDriver& app) {
    Betting(app);
    Deal(app);
    Hold(app, {0, 1, 2});
}

const Scene betting("casino/video-poker-betting", Betting);
const Scene holding("casino/video-poker-holding", Holding);

const Scene won("casino/video-poker-won", [](AppDriver& app) {
    // Holding keeps positions 0 to 2, so this draw replaces two cards, while the losing scene
    // holds none and replaces all five.
    Holding(app);
    Draw(app);
});

const Scene lost("casino/video-poker-lost", [](AppDriver& app) {
    Betting(app);
    Deal(app);
    Draw(app);
});

}  // namespace
}  // namespace Devaze::Testing
