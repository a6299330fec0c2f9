/*
 * Joins two clients, the table's own and Marina's, to one scripted match, whose state the rig
 * sets. Both get their messages through the frame pump, so every wait here depends on frames
 * running.
 */
#include "support/app/ChatRig.h"

#include "net/PokerClient.h"
#include "platform/host/Frame.h"
#include "platform/link/MemoryWire.h"

namespace Devaze::Testing {

// The pump is subscribed before the body runs, because the sign-ins there wait for answers. It
// uses `Marina`, which is therefore initialised earlier.
ChatRig::ChatRig()
    : Server(Keep<DevServer::Server>(Keep<MemoryWire>())),
      Match(Server.Controls.Script("quick_join")),
      Marina(std::make_shared<Net::PokerClient>(Keep<PrefStore>())),
      _pump(Frame::Ticked().Subscribe([this] {
          Client->Pump();
          Marina->Pump();
      })) {
    SignIn(*Client, "Eu");
    SignIn(*Marina, "Marina");
    Await(Marina->JoinTableAsync("micro"));
}

void ChatRig::SignIn(Net::PokerClient& client, const std::string& name) {
    Await(client.ConnectAsync("http", "127.0.0.1", DevServer::kGamePort, Server.Settings.ServerKey, name));
    if (const auto problem = Await(client.StartGuestAsync())) Fail(*problem);
    Server.Accounts.Get(client.UserId()).name = name;
}

Net::TableViewDto ChatRig::Flop() const {
    // Two sample seats take the ids of the signed-in clients. Marina is the one to act, so the
    // player is not on turn.
    Net::TableViewDto view = SampleTables::Flop(6);
    view.players[0].userId = Client->UserId();
    view.players[1].userId = view.toActUserId = Marina->UserId();
    return view;
}

void ChatRig::Sit() {
    Table();
    // The state is set before the join, so that the table has it to show on entering.
    Match.Show(Flop());
    Await(Client->JoinTableAsync("micro"));
    Wait(0.2);
}

void ChatRig::Watch() {
    Table();
    Match.Show(SampleTables::Watched(Flop()));
    Await(Client->WatchMatchAsync(Match.Id));
    Wait(0.2);
}

void ChatRig::OpenChat() {
    Tap("Chat");
    Wait(0.2);
}

void ChatRig::Say(std::string_view text) {
    Type("Escreva aqui...", text);
    Tap("Enviar");
    Wait(0.8);
}

void ChatRig::MarinaSays(std::string_view text) {
    Await(Marina->SendChatAsync(text, false));
    Wait(0.1);
}

}  // namespace Devaze::Testing
