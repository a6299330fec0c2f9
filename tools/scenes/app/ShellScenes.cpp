/*
 * Defines the scenes around starting the app: age gate, splash, connection, sign-in, updates and
 * account deletion. Routes first prepare what the start will read, such as stored acceptance,
 * network condition or configuration, and only then start the app and tap their way on. Scenes
 * that call app.Start directly stop at the age gate; StartOver gets past it.
 */
#include "app/account/AgeGate.h"
#include "support/ExpectedLog.h"
#include "support/FakeProvider.h"
#include "support/app/ShellRoutes.h"
#include "support/ui/TempAssets.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace Shell;

// The acceptance and the network condition must both be in place before Start, which would
// otherwise stop at the age gate or meet a different network.
void StartOver(AppDriver& app, MemoryWire::Condition network) {
    AgeGate::StoreAcceptance();
    app.Network.Addresses = {"192.168.0.23"};
    app.Network.SetCondition(network);
    app.Start();
}

// Registers a fake for both sign-in services. Call it before the screen that lists them opens:
// entryWithApple does so before the app starts, saveWithProviders just before the form.
void OfferProviders() {
    for (const char* id : {SocialSignIn::Google, SocialSignIn::Apple}) {
        SocialSignIn::Register(std::make_shared<FakeProvider>(id, "token"));
    }
}

const Scene ageGate("app/age-gate", [](AppDriver& app) { app.Start(); });

const Scene ageGateTicked("app/age-gate-ticked", [](AppDriver& app) {
    app.Start();
    app.Tap(app.FindNamed<Button>("Check"));
    app.Wait(0.5);
});

const Scene underAge("app/age-gate-under-age", [](AppDriver& app) {
    app.Start();
    app.Tap("Tenho menos de 18 anos");
});

const Scene splash("app/splash", [](AppDriver& app) { StartOver(app, MemoryWire::Condition::Silent); });

const Scene splashWithIcon("app/splash-with-icon", [](AppDriver& app) {
    Bitmap board(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Integer division makes squares of 16 pixels, four by four. At (0, 0) the sum is 0, which
        // gives ruby; at (16, 0) it is 1, which gives gold.
        for (int x = 0; x < 64; ++x) board.At(x, y) = Color32::From((x / 16 + y / 16) % 2 ? Lux::Gold : Lux::Ruby);
    }
    // The picture has to be there before the app starts, since the splash is the first thing up.
    app.Keep<TempAssets>().AddPicture("Branding/app_icon", board);
    StartOver(app, MemoryWire::Condition::Silent);
    app.Wait(1);
});

const Scene connectPanel("app/connect-panel", [](AppDriver& app) {
    StartOver(app, MemoryWire::Condition::Unreachable);
    app.WaitUntilStarted();
});

const Scene connectPanelLocked("app/connect-panel-locked", [](AppDriver& app) {
    // The warning is announced before the start that causes it, and the server address is
    // configured before the app can read it.
    ExpectWarning("Falha ao conectar em jogo.example.com");
    app.Player();
    Configure(app, "ServerDefaults", "https://jogo.example.com");
    StartOver(app, MemoryWire::Condition::Unreachable);
    app.WaitUntilStarted();
});

const Scene entry("app/entry", [](AppDriver& app) { app.StartAtEntry(); });

const Scene entryWithApple("app/entry-with-apple", [](AppDriver& app) {
    OfferProviders();
    app.StartAtEntry();
});

// Starts with a linked account and revokes its session while the app runs, so the entry screen is
// reached from inside.
const Scene entrySessionEnded("app/entry-session-ended", [](AppDriver& app) {
    app.StartLinked();
    RevokeSession(app);
});

const Scene entrySignIn("app/account-entry-sign-in", [](AppDriver& app) {
    app.StartAtEntry();
    app.Tap("Entrar com e-mail");
    app.Tap("Esqueci minha senha");
});

const Scene entryCreate("app/account-entry-create", [](AppDriver& app) {
    app.StartAtEntry();
    app.Tap("Criar conta com e-mail");
    // The last field gets a text of its own instead of kPassword again, so the form is sent with
    // two differing passwords.
    FillForm(app, AppDriver::kEmail, AppDriver::kPassword, "outra senha");
    app.Tap("Criar conta");
});

// The guest made by the first start is what the restarted app comes back to.
const Scene welcome("app/account-welcome", [](AppDriver& app) {
    app.StartAsGuest();
    app.Restart();
    app.WaitFor("CRIAR CONTA");
});

const Scene save("app/account-save", [](AppDriver& app) {
    app.StartAsGuest();
    OpenSaveForm(app);
});

const Scene saveWithProviders("app/account-save-with-providers", [](AppDriver& app) {
    app.StartAsGuest();
    OfferProviders();
    OpenSaveForm(app);
});

const Scene signIn("app/account-sign-in", [](AppDriver& app) {
    app.StartAsGuest();
    OpenSignInForm(app);
});

const Scene forgot("app/account-forgot", [](AppDriver& app) {
    app.StartAsGuest();
    OpenSignInForm(app);
    app.Tap("Esqueci minha senha");
});

const Scene newPassword("app/account-new-password", [](AppDriver& app) {
    app.StartAsGuest();
    OpenSignInForm(app);
    AskForResetCode(app, AppDriver::kEmail);
});

const Scene updateOffered("app/update-offered", [](AppDriver& app) {
    StartWithVersion(app, {.latestCode = 42, .latestName = "1.4", .notes = "Mesas de Omaha e um Truco mais rápido."});
});

// Differs from the offered update by minCode, the lowest version still accepted, in place of a
// name and notes.
const Scene updateForced("app/update-forced",
                         [](AppDriver& app) { StartWithVersion(app, {.latestCode = 42, .minCode = 11}); });

const Scene deletion("app/deletion", [](AppDriver& app) {
    app.StartAsGuest();
    OpenDeletion(app);
    // Typed in lower case although the label shows the word in capitals.
    app.Type("Digite EXCLUIR", "excluir");
    app.Wait(0.5);
});

}  // namespace
}  // namespace Devaze::Testing
