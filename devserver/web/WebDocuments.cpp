#include "devserver/web/WebDocuments.h"

namespace Devaze::DevServer {

WebDocuments::WebDocuments(Server& server) : Feature(server) {
    Store.demo = true;
    Store.packages = {
        {"punhado", "Punhado", 10'000, 490, 1},
        {"pilha", "Pilha", 25'000, 990, 2},
        {"saco", "Saco", 55'000, 1990, 3, "Mais vendido", 10},
        {"maleta", "Maleta", 150'000, 4990, 4, "", 20},
        {"cofre", "Cofre", 350'000, 9990, 5, "Melhor oferta", 40},
    };
    Store.pass = {"passe", "Passe Premium", 1990, 20'000};
    Version = {.latestCode = 1, .latestName = BuildSettings::kVersion};

    Host.WebPort->Route("GET", "/api/config",
                        [this](const WebRequest&) { return HttpResponse{200, Json::Write(Store)}; });
    Host.WebPort->Route("GET", "/api/app-version",
                        [this](const WebRequest&) { return HttpResponse{200, Json::Write(Version)}; });
}

}  // namespace Devaze::DevServer
