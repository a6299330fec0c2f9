/*
 * Runs the app, its server and the wire between them in one process, stepping frames until the
 * awaited tasks end. The app can be quit and started again while the server and the preferences
 * stay, so an account made through `SignIn(Prefs())` before a start is the one the app then finds.
 * `_playerId` remembers that account for the times when no app is connected.
 */
#include "support/app/AppDriver.h"

#include "app/account/AgeGate.h"
#include "platform/core/ProcessState.h"
#include "platform/host/Frame.h"
#include "ui/Settings.h"

namespace Devaze::Testing {
namespace {

/// Enough for a request to be answered, and for one that follows from it.
constexpr int kRoundTrips = 3;

struct OtherDevice {
    PrefStore prefs;
    std::shared_ptr<PokerClient> client;
    Subscription pump;
};

}  // namespace

// `Network` is declared before `Server`, so it is already bound when the server takes it.
AppDriver::AppDriver() : Network(Keep<MemoryWire>()), Server(Keep<DevServer::Server>(Network)) {}

AppDriver::~AppDriver() {
    _app.reset();
    ProcessState::ResetAll();
}

void AppDriver::Start() {
    if (_app) Fail("The app is running already");
    _app = std::make_unique<AppRoot>();
    _start = _app->StartAsync();
}

void AppDriver::Quit() {
    if (!_app) return;
    // The id must be read before the app goes, so that `Player` still finds the account
    // afterwards.
    if (_app->IsConnected()) _playerId = _app->UserId();
    Lifecycle::Quitting().Raise();
    // Lets work that the quitting event set off run while the app still exists.
    for (int i = 0; i < kRoundTrips; ++i) Scheduler::RunDue();
    _app.reset();
    ProcessState::ResetAll();
}

void AppDriver::Restart() {
    Quit();
    Start();
}

void AppDriver::WaitUntilStarted() {
    Await(_start);
    for (int i = 0; i < kRoundTrips; ++i) Step();
}

void AppDriver::PassIntroductions() {
    AgeGate::StoreAcceptance();
    Settings::TutorialDone.Set(true);
}

void AppDriver::StartAsGuest() {
    Quit();
    if (!PokerClient::HasSavedAccount()) _playerId = SignIn(Prefs())->UserId();
    PassIntroductions();
    Start();
    // The panel can be looked for only once the start has ended. `WaitUntilStarted` then finds the
    // task done and just adds its frames.
    Await(_start);
    if (!App().IsConnected()) Fail("The app did not sign in");
    if (App().CanvasRoot().Child("AccountPanel")->IsShown()) App().CloseAccountPanel();
    WaitUntilStarted();
}

void AppDriver::StartLinked() {
    Quit();
    // An account that is already linked is left alone, so this can be called again to restart.
    if (const auto client = SignIn(Prefs()); AccountOf(*client).IsGuest()) Link(*client);
    StartAsGuest();
}

void AppDriver::StartAtEntry() {
    PassIntroductions();
    Restart();
    WaitFor("Como você quer entrar?");
}

AppRoot& AppDriver::App() const {
    if (!_app) Fail("The app is not running");
    return *_app;
}

DevServer::Account& AppDriver::Player() {
    // A connected app decides who the player is, as the account may have changed since the id was
    // stored.
    if (_app && _app->IsConnected()) _playerId = _app->UserId();
    if (_playerId.empty()) {
        if (_app) Fail("Nobody has signed in");
        _playerId = SignIn(Prefs())->UserId();
    }
    return Server.Accounts.Get(_playerId);
}

PokerClient& AppDriver::AddPlayer(const std::string& name) {
    OtherDevice& device = Keep<OtherDevice>();
    device.client = SignIn(device.prefs);
    device.pump = Frame::Ticked().Subscribe([&device] { device.client->Pump(); });
    if (!name.empty()) AccountOf(*device.client).name = name;
    return *device.client;
}

void AppDriver::Link(PokerClient& client, const std::string& email, const std::string& password) {
    if (const auto problem = Await(client.LinkEmailAsync(email, password))) Fail(*problem);
}

std::shared_ptr<PokerClient> AppDriver::SignIn(PrefStore& device) {
    const ServerEndpoint at;
    const auto client = std::make_shared<PokerClient>(device);
    // A guest is made only when connecting did not already sign the device in.
    if (Await(client->ConnectAsync(at.scheme, at.host, at.port, at.serverKey, at.playerName))) return client;
    if (const auto problem = Await(client->StartGuestAsync())) Fail(*problem);
    return client;
}

}  // namespace Devaze::Testing
