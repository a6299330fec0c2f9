/*
 * Shows the wheel, the welcome back, the achievements and the sticker album. The wheel scenes
 * build on one another, from idle to won, and differ mainly in how long they wait after the spin.
 * For achievements and stickers the progress is given first, then the app starts and the page
 * opens.
 */
#include "support/app/RewardRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace RewardRoutes;

void WheelIdle(AppDriver& app) {
    app.StartAsGuest();
    OpenWheel(app);
}

void WheelWon(AppDriver& app) {
    WheelIdle(app);
    Spin(app, 3);
    app.WaitFor("Você ganhou!");
    app.Wait(0.55);
}

const Scene wheelIdle("store/wheel-idle", WheelIdle);
const Scene wheelWon("store/wheel-won", WheelWon);

const Scene wheelSpinning("store/wheel-spinning", [](AppDriver& app) {
    WheelIdle(app);
    Spin(app, 3);
    // Uses the same spin as the won scene but stops while the wheel is still turning, without
    // waiting for the prize text.
    app.Wait(2);
});

const Scene wheelArt("store/wheel-with-art", [](AppDriver& app) {
    app.Keep<PlainWheelArt>();
    WheelWon(app);
});

const Scene welcomeBack("store/welcome-back", [](AppDriver& app) {
    ComeBackAfter(app, 9);
    app.WaitFor("Que bom te ver de novo!");
    app.Wait(1);
});

const Scene achievements("store/achievements", [](AppDriver& app) {
    WinHands(app, 250);
    app.StartAsGuest();
    OpenAchievements(app);
});

const Scene achievementsClaimed("store/achievements-claimed", [](AppDriver& app) {
    // Exactly the number of wins that the achievement "Vença 250 mãos" asks for, so its goal is
    // just reached.
    WinHands(app, 250);
    app.StartAsGuest();
    OpenAchievements(app);
    app.Tap("RESGATAR TUDO");
    app.WaitFor("Conquista resgatada");
    app.ScrollTo(app.FindLabel("Vença 250 mãos"));
});

const Scene album("store/album", [](AppDriver& app) {
    GiveStickers(app, 0, 4);
    GiveStickers(app, 0, 1);
    GiveStickers(app, 1);
    app.StartAsGuest();
    OpenAlbum(app);
});

const Scene albumComplete("store/album-complete", [](AppDriver& app) {
    for (const int page : {0, 1, 2}) GiveStickers(app, page);
    app.StartAsGuest();
    OpenAlbum(app);
    app.Tap("RESGATAR PÁGINA");
    // Page indexes start at 0 while the tab's text counts from 1, so this tab belongs to index 2
    // of the loop above.
    app.Tap("3 · Pelo salão");
});

}  // namespace
}  // namespace Devaze::Testing
