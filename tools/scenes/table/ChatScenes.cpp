/*
 * Shows the table's chat for a seated player and for a watcher, and the hand rankings panel on its
 * own. Both chat scenes share the same two incoming messages, which arrive while the chat is still
 * closed, and differ in what the viewer can do afterwards.
 */
#include "net/PokerClient.h"
#include "support/app/ChatRig.h"
#include "table/HandRankingsPanel.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

void Converse(ChatRig& rig) {
    rig.MarinaSays("Boa noite, mesa!");
    rig.Client->ChatReceived.Raise({.userId = "p3",
                                    .name = "Capitão Blefe",
                                    .text = "Hoje ninguém me pega: só entro com par de ases, ou quase isso"});
    rig.Wait(70);
    rig.OpenChat();
}

const Scene chat("table/chat", [](ChatRig& rig) {
    rig.Sit();
    Converse(rig);
    rig.Say("Boa sorte a todos");
    rig.MarinaSays("Essa eu pago até o river");
    rig.Type("Escreva aqui...", "Então paga pra ver");
});

const Scene watcherChat("table/watcher-chat", [](ChatRig& rig) {
    rig.Watch();
    Converse(rig);
});

const Scene handRankings("table/hand-rankings", [](UiDriver& ui) {
    UiKit& kit = ui.Keep<UiKit>();
    // No table runs here to drive the kit, so the canvas's tick does it. The driver keeps the kit
    // alive, which the captured reference depends on.
    kit.CanvasRoot().OnTick([&kit] { kit.TickKit(); });
    kit.AddOverlay<HandRankingsPanel>(kit).Open();
    ui.Wait(0.3);
});

}  // namespace
}  // namespace Devaze::Testing
