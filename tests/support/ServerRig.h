#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devserver/Server.h"
#include "platform/link/GameClient.h"
#include "platform/link/MemoryWire.h"
#include "support/Waiting.h"

namespace Devaze::Testing {

/// A guest on a bare socket, who keeps what the server pushes.
struct BarePlayer {
    Platform::SessionPtr Session;
    std::shared_ptr<Platform::GameSocket> Socket;
    std::vector<Platform::MatchMessage> Received;

    const std::string& Id() const { return Session->UserId; }

    /// The payloads received with that opcode, oldest first.
    std::vector<std::string> Got(int64_t op) const {
        std::vector<std::string> payloads;
        for (const auto& message : Received) {
            if (message.OpCode == op) payloads.push_back(message.Data);
        }
        return payloads;
    }
};

/// The stand-in server on the manual clock and the in-memory wire, and the client package without the app.
class ServerRig : public ManualWaiter {
public:
    explicit ServerRig(DevServer::Options options = DevServer::Options::ForTests())
        : Host(Network, std::move(options)) {}

    Platform::SessionPtr SignIn(const std::string& name) {
        return Await(Client->AuthenticateAsync(Platform::Login::Device("device-of-" + name), true, name));
    }

    /// Signs in and connects. The same name is the same account.
    BarePlayer& Connect(const std::string& name) {
        BarePlayer& player = *_players.emplace_back(std::make_unique<BarePlayer>(SignIn(name), Client->CreateSocket()));
        player.Socket->MatchMessageReceived.Add([&player](const auto& message) { player.Received.push_back(message); });
        Await(player.Socket->ConnectAsync(player.Session, true, 30, "en"));
        return player;
    }

    Platform::MemoryWire Network;
    DevServer::Server Host;
    std::shared_ptr<Platform::GameClient> Client =
        Platform::GameClient::Create("http", "127.0.0.1", DevServer::kGamePort, Host.Settings.ServerKey);

private:
    std::vector<std::unique_ptr<BarePlayer>> _players;
};

}  // namespace Devaze::Testing
