/*
 * Fills in the store and version documents when the server starts, and serves each as JSON on its
 * own route.
 */
#include "devserver/web/WebDocuments.h"

namespace Devaze::DevServer {

WebDocuments::WebDocuments(Server& server) : Feature(server) {
    Store.demo = true;
    Store.packages = {
        {"punhado", "Punhado", 10'000, 490, 1},
        {"pilha", "Pilha", 22'000, 990, 2, "", 10},
        {"saco", "Saco", 48'000, 1990, 3, "Mais vendido", 20},
        {"maleta", "Maleta", 130'000, 4990, 4, "", 30},
        {"cofre", "Cofre", 280'000, 9990, 5, "", 40},
        {"tesouro", "Tesouro", 600'000, 19'990, 6, "Melhor oferta", 50},
    };
    // Half of the pack's chips: 10,000 gives 5,000. It is worked out once, so a later change to
    // the chips does not alter it.
    for (StorePackDto& pack : Store.packages) pack.firstBonus = pack.chips / 2;
    Store.pass = {"passe", "Passe Premium", 1990, 20'000};
    Version = {.latestCode = 1, .latestName = BuildSettings::kVersion};

    // Each request writes the document afresh, so a change made after construction shows in the
    // next answer.
    Host.WebPort->Route("GET", "/api/config",
                        [this](const WebRequest&) { return HttpResponse{200, Json::Write(Store)}; });
    Host.WebPort->Route("GET", "/api/app-version",
                        [this](const WebRequest&) { return HttpResponse{200, Json::Write(Version)}; });
}

}  // namespace Devaze::DevServer
