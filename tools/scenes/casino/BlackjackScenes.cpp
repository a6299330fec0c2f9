/*
 * Drives the app to chosen blackjack moments and stops there, so the last tap or wait of a scene
 * decides the state it ends in. Scenes that need known cards share one path: rig the round, sit
 * down, bet, then steer the hand by button texts. The tournament scenes open a knockout instead,
 * two of them after rigging a winning streak, and the dealer's faces are drawn without the app.
 */
#include "support/app/BlackjackRoutes.h"
#include "support/ui/PlainDealerArt.h"
#include "tools/scenes/Scene.h"
#include "ui/art/DealerBust.h"

namespace Devaze::Testing {
namespace {

using namespace BlackjackRoutes;

void Deal(AppDriver& app, const char* own, const char* dealer) {
    // The cards must be in place before the bet starts the deal. Entry 2 holds the player's cards,
    // and those past the first two serve splits and hits.
    Rig(app).Rounds = {{{{1, "Th 4c Kd"}, {2, own}, {3, "Ad 8s"}}, dealer}};
    SitDown(app);
    BetThirdChip(app);
}

const Scene betting("casino/blackjack-betting", [](AppDriver& app) {
    SitDown(app);
    for (const char* chip : {"Chip2", "Chip2", "Chip1", "Chip0"}) app.Tap(app.FindNamed<Button>(chip));
});

const Scene talk("casino/blackjack-reactions", [](AppDriver& app) {
    SitDown(app);
    BetThirdChip(app);
    app.Wait(0.6);
    app.Tap("Reações");
    // The send is not awaited; the wait below gives the message time to appear.
    app.App().Client()->SendChatAsync("Boa sorte a todos, que venha o 21!", true);
    app.Wait(0.3);
});

const Scene insurance("casino/blackjack-insurance", [](AppDriver& app) {
    Deal(app, "Ts 9h", "Ah Kc");
    app.WaitFor("Fazer seguro");
    app.Wait(3);
});

const Scene split("casino/blackjack-split", [](AppDriver& app) {
    Deal(app, "8s 8h 3d Kc 5h", "9c 8d");
    Press(app, "Dividir");
    Press(app, "Pedir");
    app.Wait(2.5);
});

const Scene won("casino/blackjack-won", [](AppDriver& app) {
    Deal(app, "Ks Qh", "9c 4d 6s");
    Press(app, "Parar");
    app.WaitFor("VOCÊ GANHOU");
    app.Wait(0.3);
});

const Scene lost("casino/blackjack-lost", [](AppDriver& app) {
    // The split eights take 9d and Kc, so the hands make 17 and 18 and both lose to the dealer's
    // 19. Each hand needs its own "Parar".
    Deal(app, "8s 8h 9d Kc", "9c Kd");
    for (const char* play : {"Dividir", "Parar", "Parar"}) Press(app, play);
    app.WaitFor("VOCÊ PERDEU");
    app.Wait(0.2);
});

const Scene puppet("casino/blackjack-puppet", [](AppDriver& app) {
    app.Keep<PlainDealerArt>();
    Deal(app, "Ks Qh", "9c 8d");
    app.WaitFor("SUA VEZ");
    app.Wait(1.47);
});

const Scene waitingRoom("casino/blackjack-waiting-room", [](AppDriver& app) {
    OpenKnockOut(app);
    app.WaitFor("SALA DE ESPERA");
});

const Scene standings("casino/blackjack-standings", [](AppDriver& app) {
    RigWinningStreak(app);
    OpenKnockOut(app);
    app.WaitFor("foi eliminado", 120);
});

const Scene result("casino/blackjack-result", [](AppDriver& app) {
    RigWinningStreak(app);
    OpenKnockOut(app);
    app.WaitFor("VOCÊ VENCEU!", 400);
});

const Scene faces("art/blackjack-dealer", [](UiDriver& ui) {
    auto& kit = ui.Keep<UiKit>();
    const Page page = kit.Backdrop(kit.CanvasRoot(), "Faces");
    for (int face = 0; face < 5; ++face) {
        const Sprite bust = ProcTex::BlackjackDealerBust(static_cast<ProcTex::DealerFace>(face), 320);
        // Left edges fall at 80, 440, 800, 1160 and 1520, which leaves 40 between pictures 320
        // wide.
        Place(kit.Img(page.stage, "Bust", bust), {80 + 360 * face, 380, 320, 320});
    }
    ui.Step();
});

}  // namespace
}  // namespace Devaze::Testing
