#pragma once

#include "devserver/Server.h"
#include "support/app/TableRig.h"

namespace Devaze::Testing {

/// The poker table with its client signed in to the stand-in server, where another player already sits.
class ChatRig : public TableRig {
public:
    ChatRig();

    /// Enters the table and joins its match.
    void Sit();
    void Watch();

    void OpenChat();
    /// Types the text into the open chat, sends it and waits out the pause between two sends.
    void Say(std::string_view text);
    void MarinaSays(std::string_view text);

    template <class T>
    T Await(Task<T> task) {
        WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    DevServer::Server& Server;
    DevServer::ScriptedMatch& Match;
    /// The other player: a client without a screen.
    std::shared_ptr<Net::PokerClient> Marina;

private:
    void SignIn(Net::PokerClient& client, const std::string& name);
    /// Six seats on the flop, the player's and Marina's among them.
    Net::TableViewDto Flop() const;

    Subscription _pump;
};

}  // namespace Devaze::Testing
