/*
 * Opens the settings panels and leaves them at the point worth seeing: a permission not yet asked
 * for, a changed limit, a typed confirmation, a filled report. The route helpers do the
 * navigation, and the scenes add the taps and texts. State that a panel reads on opening, such as
 * the permission or the referrals, is prepared before the panel opens.
 */
#include "devserver/player/Referrals.h"
#include "support/app/SettingsRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;

const Scene notifications("settings/notifications", [](AppDriver& app) {
    app.Machine.NoticePermission = Permission::NotAsked;
    app.StartAsGuest();
    OpenNotifications(app);
});

const Scene responsible("settings/responsible", [](AppDriver& app) {
    app.StartAsGuest();
    OpenResponsible(app);
    ChooseLimit(app, "R$ 50");
    // The second choice raises the limit just chosen, from R$ 50 to R$ 200, so the panel ends with
    // a raise rather than a first choice.
    ChooseLimit(app, "R$ 200");
    app.Wait(2);
});

const Scene pauseConfirmation("settings/pause-confirmation", [](AppDriver& app) {
    app.StartAsGuest();
    OpenResponsible(app);
    // The word is typed but nothing confirms it, so the scene ends with the question still open.
    app.Tap("PAUSAR 7 DIAS");
    app.Type("Digite PAUSAR", "PAUSAR");
    app.Wait(0.3);
});

const Scene sessionReminder("settings/session-reminder", [](AppDriver& app) {
    app.StartAsGuest();
    SitAtPoker(app);
    PlayUntilReminded(app);
});

const Scene report("settings/report", [](AppDriver& app) {
    app.StartAsGuest();
    OpenReport(app);
    app.Tap("PAGAMENTO");
    app.Type("Descreva o problema",
             "Comprei um pacote de fichas ontem à noite, o pagamento foi aprovado pelo banco, mas as fichas ainda não "
             "apareceram na minha carteira. Podem verificar, por favor?");
    app.Wait(0.3);
});

const Scene referral("settings/referral", [](AppDriver& app) {
    app.StartAsGuest();
    auto& referrals = app.Server.Get<DevServer::Referrals>();
    for (int i = 0; i < 3; ++i) {
        PokerClient& invited = app.AddPlayer();
        // Redeeming is awaited so that the code is already accepted when the invited player's
        // finished hand is raised on the next line.
        app.Await(invited.RedeemReferralAsync(referrals.CodeOf(app.Player())));
        app.Server.HandFinished.Raise(app.AccountOf(invited), {});
    }
    OpenReferral(app);
    app.Tap("COPIAR");
    app.Wait(0.3);
});

}  // namespace
}  // namespace Devaze::Testing
