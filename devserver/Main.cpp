/*
 * Runs the server as a console program. `main` fills the options from the command line, and `Run`
 * builds the server, opens both ports and drives the scheduler on the main thread until a signal
 * arrives. An exception that escapes either of them is printed to the error stream and gives exit
 * code 1.
 */
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "devserver/Listener.h"
#include "devserver/Server.h"
#include "devserver/store/OfferEvents.h"

namespace {

using namespace Devaze::DevServer;

struct Ports {
    std::string address = "127.0.0.1";
    int game = kGamePort;
    int web = kWebPort;
};

// A signal handler may write this type portably. It does nothing else; the loop in `Run` sees the
// flag after its current round.
volatile std::sig_atomic_t stopRequested = 0;

void Print(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

struct Switches {
    bool offers = false;
    bool freshBots = false;
};

// Locals end in reverse order: the listeners close first, then the server ends its matches and
// saves. The server must therefore stay declared above them.
void Run(const Options& options, const Ports& ports, Switches switches) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });

    Server server(options);
    server.Printed.Add(Print);
    server.Get<OfferEvents>().Running = switches.offers;
    server.Bots.Fresh = switches.freshBots;
    const Listener web(ports.address, ports.web, server.WebPort);
    const Listener game(ports.address, ports.game, server.GamePort);
    // Prints the ports actually taken, which matters when 0 was asked for.
    Print("Game server on " + ports.address + ":" + std::to_string(game.Port()) + ", web host on port " +
          std::to_string(web.Port()));

    while (!stopRequested) {
        Scheduler::RunDue();
        // Keeps an idle loop from using a whole core, at the price of a few milliseconds of delay
        // for due work.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    Ports ports;
    Switches switches;
    CLI::App program("A stand-in for Pindorel's game server and web host, for development.");
    program.add_option("--state", options.StateFile, "File that keeps the accounts; without it nothing is kept");
    program.add_option("--seed", options.Seed, "Seed of the shuffles and the bots");
    program.add_option("--key", options.ServerKey, "Server key, in place of the build's");
    program.add_option("--address", ports.address, "Address to listen on")->capture_default_str();
    program.add_option("--port", ports.game, "Port of the game server")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--web-port", ports.web, "Port of the web host")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_flag("--offers", switches.offers, "Run one special offer after another");
    program.add_flag("--fresh-bots", switches.freshBots, "Seat new bots, each with its own id and face, at every hand");
    // Returns from `main` by itself after `--help` or a bad argument, so no server starts then.
    CLI11_PARSE(program, argc, argv);

    Run(options, ports, switches);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
