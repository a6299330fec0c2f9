/*
 * Finds a server, logs in, and leads to the home page, the entry page or the connection panel.
 * Every start takes a new attempt number, and after a wait the older attempts compare theirs and
 * withdraw. The steps of the search are collected as diagnostic lines, which the connection panel
 * shows when the attempt fails.
 */
#include <fmt/core.h>

#include "app/connect/ConnectPanel.h"
#include "app/connect/Splash.h"
#include "net/ServerFinder.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

constexpr int ConnectTimeoutMs = 8000;
constexpr int kProbeMs = 700;
constexpr int kScanProbeMs = 500;

/// A login that nobody waits for any more may still open a socket.
Task<> CloseAfterAsync(Task<bool> login, std::shared_ptr<PokerClient> client) {
    // Leaving waits for the login to end, since a socket opened after an earlier leave would stay
    // open.
    co_await login.Settled();
    co_await client->LeaveAsync();
}

std::string DescribeNetworks() {
    const std::vector<std::string> prefixes = ServerFinder::LocalPrefixes();
    return prefixes.empty() ? "não identificada" : Text::Join(prefixes, ", ") + "x";
}

}  // namespace

Task<> AppRoot::ConnectAsync() {
    // If attempt 1 is still waiting when a second call makes the counter 2, the first sees 1
    // against 2 and stops without touching the screen.
    const int attempt = ++_attempt;
    if (_net) DropClient()->LeaveAsync();
    _connectPanel->Hide();
    HideMenu();
    _splash->Show("Conectando...");

    const std::optional<std::string> host = co_await FindServerAsync(attempt);
    if (attempt != _attempt) co_return;
    if (host) {
        co_await ConnectLoginAsync(*host, attempt);
    } else {
        ShowConnectPanel(Endpoint.CurrentHost(), "Servidor não encontrado");
    }
}

Task<std::optional<std::string>> AppRoot::FindServerAsync(int attempt) {
    _diag.clear();
    if (ServerEndpoint::ServerLocked()) {
        _splash->Show("Conectando ao servidor...");
        // A locked server is neither probed nor scanned for, so an unreachable one shows up only
        // at login.
        co_return Endpoint.ResolveHost();
    }

    for (const std::string& candidate : Endpoint.Candidates()) {
        _splash->Show("Procurando o servidor...\n" + candidate);
        const bool answers = co_await ServerFinder::ProbeAsync(candidate, Endpoint.port, kProbeMs);
        // Checked before the line is added, because the list now belongs to the newer attempt. The
        // empty result is not taken for a failed search, as ConnectAsync makes the same check
        // first.
        if (attempt != _attempt) co_return std::nullopt;
        _diag.push_back(fmt::format("{}:{} {}", candidate, Endpoint.port, answers ? "responde" : "sem resposta"));
        if (answers) co_return candidate;
    }

    _splash->Show("Procurando o servidor na rede...");
    _diag.push_back("rede do aparelho: " + DescribeNetworks());
    // The scan comes last, once no known candidate has answered.
    const std::optional<std::string> found = co_await ServerFinder::ScanAsync(Endpoint.port, kScanProbeMs);
    if (attempt == _attempt) _diag.push_back("varredura da rede: " + found.value_or("nada encontrado"));
    co_return found;
}

Task<> AppRoot::ConnectLoginAsync(std::string host, int attempt) {
    _splash->Show("Entrando...");
    const auto client = std::make_shared<PokerClient>();
    const Task<bool> login =
        client->ConnectAsync(Endpoint.scheme, host, Endpoint.port, Endpoint.ResolveServerKey(), Endpoint.playerName);
    // The limit is given in seconds, so 8000 becomes 8.0.
    const bool inTime = co_await EndsWithin(login, ConnectTimeoutMs / 1000.0);

    // The client is given up in the background in all three cases, and before the return below, so
    // that an abandoned attempt is closed too.
    if (attempt != _attempt || !inTime || login.Failure()) CloseAfterAsync(login, client);
    if (attempt != _attempt) co_return;

    if (!inTime) {
        _diag.emplace_back("a porta responde, mas o servidor não respondeu a tempo");
        ShowConnectPanel(host, "Tempo esgotado ao conectar ao servidor");
    } else if (const std::exception_ptr failure = login.Failure()) {
        const std::string detail = KindOf(failure) + ": " + MessageOf(failure);
        Log::Warning("Falha ao conectar em " + host + ": " + detail);
        _diag.push_back("a porta responde, mas a conexão falhou: " + detail);
        ShowConnectPanel(host, "Não foi possível conectar ao servidor");
    } else {
        // The host is remembered even if the login yields false, since the server did answer.
        // False means no account was entered, and the same client goes on to the entry page.
        ServerEndpoint::RememberHost(host);
        if (login.Result()) {
            co_await EnterHomeAsync(client);
        } else {
            ShowEntry(client, "");
        }
    }
}

void AppRoot::ShowConnectPanel(const std::string& host, std::string_view reason) {
    _splash->Hide();
    HideMenu();
    _connectPanel->Show(host, reason, _diag);
}

void AppRoot::OpenServerSettings() {
    if (ServerEndpoint::ServerLocked()) return;
    // Lines from an earlier search would not belong to a panel the player opened by hand.
    _diag.clear();
    ShowConnectPanel(Endpoint.CurrentHost(), "Servidor");
}

void AppRoot::OnConnectBack() {
    _connectPanel->Hide();
    if (IsConnected()) {
        ShowMenu();
    } else {
        ConnectAsync();
    }
}

}  // namespace Devaze::Game
