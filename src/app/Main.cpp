/*
 * Starts the app inside the platform host, with the system wire made first so that it outlives the
 * app.
 */
#include "app/AppRoot.h"
#include "platform/host/Host.h"
#include "platform/link/SystemWire.h"

int main(int argc, char** argv) {
    using namespace Devaze;
    return Platform::Host::Main(argc, argv, [](Platform::Host& host) {
        const auto wire = Platform::MakeSystemWire();
        Game::AppRoot app;
        app.StartAsync();
        host.Run();
    });
}
