#pragma once

#include <memory>
#include <string>

#include "app/AppRoot.h"
#include "devserver/Server.h"
#include "platform/link/MemoryWire.h"
#include "support/ui/UiDriver.h"

namespace Devaze::Testing {

using namespace Game;

/// The real app against the stand-in server, in one process, on the in-memory wire. It starts nothing by itself:
///
///     AppDriver app;
///     app.Player().chips = 500;  // arrange what the app will find
///     app.StartAsGuest();
///     app.Tap("Loja");
class AppDriver : public UiDriver {
public:
    static constexpr const char* kEmail = "ana@example.com";
    static constexpr const char* kPassword = "senha-da-ana";

    AppDriver();
    ~AppDriver() override;

    // The app's process

    /// Starts the app on the device as it is, and runs no frame. A fresh device shows the age gate.
    void Start();
    /// Quits as the host does. The server and the stored preferences live on.
    void Quit();
    void Restart();
    /// Frames until the start has ended: at the age gate, the connect panel, the entry page or a loaded home.
    void WaitUntilStarted();

    /// The quick road to a loaded home page, with the age gate, the invitation to save the account and the tutorial
    /// out of the way. It quits a running app first, and keeps the device's account: call it again to restart.
    void StartAsGuest();
    /// The same, with the account saved under `kEmail` and `kPassword`.
    void StartLinked();
    /// The quick road to the entry page of a device without an account.
    void StartAtEntry();

    /// Throws while the app is not running.
    AppRoot& App() const;

    // Players

    /// The server's record of whoever is signed in. Before the first start it makes the device's guest account.
    DevServer::Account& Player();
    DevServer::Account& AccountOf(const PokerClient& client) const { return Server.Accounts.Get(client.UserId()); }

    /// Another device, signed in as a new guest and pumped every frame. It lives as long as the driver.
    PokerClient& AddPlayer(const std::string& name = {});
    /// Saves the client's account under that login.
    void Link(PokerClient& client, const std::string& email = kEmail, const std::string& password = kPassword);

    /// Frames until the task has ended; gives its result or throws its failure.
    template <class T>
    T Await(Task<T> task, double limit = 30) {
        WaitUntil([&] { return task.IsDone(); }, limit, "a task");
        return task.Result();
    }

    MemoryWire& Network;
    DevServer::Server& Server;

private:
    std::shared_ptr<PokerClient> SignIn(PrefStore& device);
    void PassIntroductions();

    std::unique_ptr<AppRoot> _app;
    Task<> _start;
    std::string _playerId;
};

}  // namespace Devaze::Testing
