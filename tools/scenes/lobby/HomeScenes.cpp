/*
 * Shows the lobby's home page and its grids in ordinary and extreme states. Plain scenes only
 * start the app at a path, where an empty path is the home page itself. The others first change
 * the player, the server's replies or the icon files, and start the app afterwards so that its
 * first load meets the change.
 */
#include "support/app/LobbySamples.h"
#include "support/ui/TempAssets.h"
#include "tools/scenes/Scene.h"
#include "ui/art/ProcTex.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

auto Shows(Path path) {
    return [path](AppDriver& app) { StartAt(app, path); };
}

const Scene home("lobby/home", Shows({}));
const Scene blackjack("lobby/grid-blackjack", Shows({"BLACKJACK"}));
const Scene truco("lobby/grid-truco", Shows({"TRUCO"}));
const Scene coringa("lobby/grid-coringa", Shows({"CORINGA"}));
const Scene tournaments("lobby/sub-tournaments", Shows({"TORNEIOS"}));
const Scene modes("lobby/sub-modes", Shows({"MODOS ESPECIAIS"}));
const Scene social("lobby/sub-social", Shows({"SOCIAL"}));

const Scene loading("lobby/home-loading", StartLoading);

const Scene noChips("lobby/home-no-chips", [](AppDriver& app) {
    // With no chips at the start the app opens an offer over the home page, which has to be closed
    // to leave the page itself in view.
    app.Player().chips = 0;
    app.StartAsGuest();
    app.App().CloseOverlays();  // the offer of chips
    app.Wait(0.5);
});

const Scene crowded("lobby/home-crowded", [](AppDriver& app) {
    app.Player().name = "Maria da Conceição Silva";
    app.Player().xp = 4321;
    app.Player().chips = 123'456'789;
    app.Server.Controls.Replace("list_tables", Lists());
    app.Server.Controls.Replace("get_freeroll", Freeroll());
    StartAt(app, {});
});

const Scene trucoEnd("lobby/grid-truco-end", [](AppDriver& app) {
    StartAt(app, {"TRUCO"});
    app.ScrollTo(app.Find("LIMPO 2x2"));
    app.Step();
});

const Scene entering("lobby/entering", [](AppDriver& app) {
    // Holding the call before the tap on "JOGAR" keeps the join unanswered, so the scene stays in
    // the entering state.
    app.Server.Controls.Hold("quick_join");
    StartAt(app, {"JOGAR"});
});

const Scene withIcons("lobby/home-icons", [](AppDriver& app) {
    Bitmap disc(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Pixel indexes run from 0 to 63, so the centre lies at 31.5. Opacity is 30 minus the
        // distance, clamped to 0..1, which softens the rim: on row 31, x = 2 is about 29.5 away
        // and gets roughly 0.5, while x = 1 gets 0.
        for (int x = 0; x < 64; ++x)
            disc.At(x, y) = Color32::From(kBlue.WithAlpha(Clamp01(30 - ProcTex::Length(x - 31.5f, y - 31.5f))));
    }
    const TempAssets& assets = app.Keep<TempAssets>();
    for (const std::string name :
         {"ic_inicio", "ic_ranking", "ic_passe", "ic_loja", "ic_perfil", "ic_ajustes", "ic_bonus", "ic_roleta",
          "ic_fichas", "ic_social", "ic_ajuda", "naipe_paus", "naipe_ouros", "naipe_copas", "naipe_espadas"}) {
        assets.AddPicture("Icons/" + name, disc);
    }
    StartAt(app, {});
});

}  // namespace
}  // namespace Devaze::Testing
