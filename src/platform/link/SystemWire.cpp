/*
 * Runs fetches, probes and WebSocket channels as coroutines on a network thread. Start makes a
 * line for each, hands it to both a Running object for the caller and a coroutine, and spawns the
 * latter. The coroutine connects, adds TLS if the address asks for it, does its work and posts the
 * outcome to the main thread. Along the way the steps store in `trouble` the text that a failure
 * would mean, and the catch blocks report that text instead of the exception's.
 */
#include "platform/link/SystemWire.h"

#include <optional>

#include <boost/asio/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/x509v3.h>

#include "platform/link/Interfaces.h"
#include "platform/link/NetworkThread.h"

namespace Devaze::Platform {
namespace {

using namespace Detail;
using TlsStream = asio::ssl::stream<tcp::socket&>;

/// Made on first use, on the network thread: reading the trust store takes a while.
class TlsSettings {
public:
    asio::ssl::context& Context() {
        if (_context) return *_context;
        // Set up as a local first: if a step throws, `_context` stays empty and the next call
        // starts afresh.
        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        context.set_default_verify_paths();
        context.set_verify_mode(asio::ssl::verify_peer);
        return _context.emplace(std::move(context));
    }

private:
    std::optional<asio::ssl::context> _context;
};

/// An outgoing line. It words its own failures, because the system's texts may say "not found".
struct ClientLine : TcpLine {
    ClientLine(NetworkThread& network, TlsSettings& settings, Url address)
        : TcpLine(network), tlsSettings(settings), url(std::move(address)) {}

    // An IPv6 address needs brackets to keep its colons apart from the port's: "::1" with port
    // 8080 gives "[::1]:8080". The scheme's default port is left out.
    std::string HostHeader() const {
        const std::string host = url.host.find(':') == std::string::npos ? url.host : "[" + url.host + "]";
        return url.port == (url.secure ? 443 : 80) ? host : host + ":" + std::to_string(url.port);
    }

    TlsSettings& tlsSettings;
    Url url;
    // Empty on a plain connection, which is how Fetch and RunChannel choose their stream. It
    // refers to the base's socket and, as a member of the derived struct, is destroyed before it.
    std::optional<TlsStream> tls;
    const char* trouble = kBroken;  ///< what a failure of the present step means
};

bool IsNumeric(const std::string& host) {
    boost::system::error_code notNumeric;
    asio::ip::make_address(host, notNumeric);
    return !notNumeric;
}

// The bare pointer holds here and in the steps below because the outermost coroutine keeps a
// shared_ptr to the line in its frame while it awaits them.
awaitable<std::vector<tcp::endpoint>> LookUp(ClientLine* line) {
    // Names wait in one queue; a numeric address must not wait behind a slow one.
    const Url& url = line->url;
    if (IsNumeric(url.host)) co_return std::vector{tcp::endpoint(asio::ip::make_address(url.host), url.port)};
    tcp::resolver resolver(line->thread.Context());
    const auto found = co_await resolver.async_resolve(url.host, std::to_string(url.port),
                                                       tcp::resolver::numeric_service, use_awaitable);
    co_return std::vector<tcp::endpoint>(found.begin(), found.end());
}

awaitable<void> Secure(ClientLine* line) {
    line->trouble = "A conexão segura falhou";
    SSL* ssl = line->tls.emplace(line->socket, line->tlsSettings.Context()).native_handle();
    const std::string& host = line->url.host;
    // The expected name or address must be set before the handshake, which checks the certificate
    // against it. Only a name is also sent to the server (SNI), since that extension does not
    // allow numeric addresses.
    const bool named = IsNumeric(host)
                           ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1
                           : SSL_set1_host(ssl, host.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
    if (!named) throw Error(line->trouble);

    boost::system::error_code failure;
    co_await line->tls->async_handshake(TlsStream::client, asio::redirect_error(use_awaitable, failure));
    // Looked at before throwing, so that a rejected certificate gets its own text. If the
    // handshake broke before a certificate came, the result is still X509_V_OK and the general
    // text stays.
    if (SSL_get_verify_result(ssl) != X509_V_OK) line->trouble = "O certificado do servidor não é confiável";
    if (failure) throw Error(line->trouble);
}

awaitable<void> Connect(ClientLine* line) {
    line->trouble = "O endereço do servidor é desconhecido";
    const auto endpoints = co_await LookUp(line);

    line->trouble = kRefused;
    // Starting as a failure lets the loop begin, and makes an empty list end in the throw below.
    // With two endpoints, if the first refuses and the second accepts, `failure` is cleared and
    // the loop stops there.
    boost::system::error_code failure = asio::error::not_connected;
    for (const tcp::endpoint& endpoint : endpoints) {
        if (!failure || line->aborted) break;
        // A failed attempt leaves the socket open for its address family. Once closed,
        // async_connect reopens it for the next endpoint's, so IPv4 can follow IPv6.
        line->socket.close();
        co_await line->socket.async_connect(endpoint, asio::redirect_error(use_awaitable, failure));
    }
    if (failure) throw Error(line->trouble);
    line->socket.set_option(tcp::no_delay(true));

    if (line->url.secure) co_await Secure(line);
    line->trouble = kBroken;
}

template <class Stream>
awaitable<HttpResponse> Exchange(Stream* stream, ClientLine* line, HttpRequest request) {
    http::request<http::string_body> message(http::string_to_verb(request.method), line->url.target, 11, request.body);
    message.set(http::field::host, line->HostHeader());
    if (!request.authorization.empty()) message.set(http::field::authorization, request.authorization);
    if (!request.body.empty()) message.set(http::field::content_type, "application/json");
    // A line carries one request, so the server is told to close afterwards. The payload is
    // prepared last because it derives the length header from the finished body.
    message.keep_alive(false);
    message.prepare_payload();
    co_await http::async_write(*stream, message, use_awaitable);

    boost::beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    parser.body_limit(kMaxMessageBytes);
    boost::system::error_code failure;
    // The error code is kept rather than thrown, so that a body over the limit can be told from a
    // broken connection.
    co_await http::async_read(*stream, buffer, parser, asio::redirect_error(use_awaitable, failure));
    if (failure == http::error::body_limit) line->trouble = kTooLarge;
    if (failure) throw Error(line->trouble);

    auto response = parser.release();
    co_return HttpResponse{static_cast<int>(response.result_int()), std::move(response.body()),
                           std::string(response[http::field::content_type])};
}

awaitable<void> Fetch(std::shared_ptr<ClientLine> line, HttpRequest request, std::weak_ptr<FetchHandlers> handlers) {
    try {
        co_await Connect(line.get());
        HttpResponse response = co_await (line->tls ? Exchange(&*line->tls, line.get(), request)
                                                    : Exchange(&line->socket, line.get(), request));
        // Any status counts as an answer, even 404 or 500; `failed` is for when no complete
        // response was read.
        line->thread.ToMain(CallLater(handlers, &FetchHandlers::answered, std::move(response)));
    } catch (const std::exception&) {
        line->thread.ToMain(CallLater(handlers, &FetchHandlers::failed, line->trouble));
    }
}

awaitable<void> Probe(std::shared_ptr<ClientLine> line, std::weak_ptr<ProbeHandlers> handlers) {
    bool accepted = true;
    try {
        co_await Connect(line.get());
    } catch (const std::exception&) {
        // An unknown name and a refused connection both become a plain false.
        accepted = false;
    }
    line->thread.ToMain(CallLater(handlers, &ProbeHandlers::done, accepted));
}

template <class Stream>
awaitable<const char*> Upgrade(Stream* stream, ClientLine* line, std::weak_ptr<Wire::ChannelHandlers> handlers) {
    auto socket = MakeWebSocket(*stream);
    line->trouble = kRefused;
    co_await socket.async_handshake(line->HostHeader(), line->url.target, use_awaitable);
    line->thread.ToMain(CallLater(handlers, &Wire::ChannelHandlers::opened));
    // The result is awaited here, not passed on as an awaitable, because Converse works on
    // `socket`, which lives in this frame. `opened` has been posted by now, ahead of any message.
    co_return co_await Converse(&socket, line, [line, handlers](std::string message) {
        line->thread.ToMain(CallLater(handlers, &Wire::ChannelHandlers::received, std::move(message)));
    });
}

awaitable<void> RunChannel(std::shared_ptr<ClientLine> line, std::weak_ptr<Wire::ChannelHandlers> handlers) {
    const char* reason = nullptr;
    try {
        co_await Connect(line.get());
        reason = co_await (line->tls ? Upgrade(&*line->tls, line.get(), handlers)
                                     : Upgrade(&line->socket, line.get(), handlers));
    } catch (const std::exception&) {
        reason = line->trouble;
    }
    // Both ways out of the try meet here, so `closed` is posted once and after everything else
    // from this coroutine.
    line->thread.ToMain(CallLater(handlers, &Wire::ChannelHandlers::closed, reason));
}

/// The caller's end of a request, a probe or a channel.
template <class Handlers>
struct Running final : Wire::Channel {
    Running(const std::shared_ptr<NetworkThread>& thread, const std::shared_ptr<ClientLine>& line, Handlers held)
        : handle(thread, line), handlers(std::make_shared<Handlers>(std::move(held))) {}

    void Send(std::string message) override { handle.Send(std::move(message)); }

    LineHandle handle;
    // The coroutine has only a weak pointer to these, so destroying this object also lets go of
    // the callbacks.
    std::shared_ptr<Handlers> handlers;
};

class SystemWire final : public Wire {
    std::unique_ptr<Operation> StartFetch(const Url& url, const HttpRequest& request, Answered answered,
                                          Failed failed) override {
        // Capturing the request by reference is enough: Start calls the lambda before it returns,
        // and Fetch takes its own copy into the coroutine's frame.
        return Start(url, FetchHandlers{std::move(answered), std::move(failed)},
                     [&request](auto line, auto handlers) { return Fetch(std::move(line), request, handlers); });
    }

    std::unique_ptr<Operation> StartProbe(const std::string& host, int port, std::function<void(bool)> done) override {
        return Start({.host = host, .port = port}, ProbeHandlers{std::move(done)}, Probe);
    }

    std::unique_ptr<Channel> StartChannel(const Url& url, ChannelHandlers handlers) override {
        return Start(url, std::move(handlers), RunChannel);
    }

    std::vector<std::string> ListAddresses() override { return SystemAddresses(); }

    // Fetches and probes get the same Running type as channels, but their callers see it as a bare
    // Operation.
    template <class Handlers, class Run>
    std::unique_ptr<Channel> Start(const Url& url, Handlers handlers, Run run) {
        auto line = std::make_shared<ClientLine>(*_thread, _tls, url);
        auto running = std::make_unique<Running<Handlers>>(_thread, line, std::move(handlers));
        // The body of `run` does not start at this call; co_spawn starts it on the network
        // context.
        asio::co_spawn(_thread->Context(), run(std::move(line), std::weak_ptr(running->handlers)), asio::detached);
        return running;
    }

    TlsSettings _tls;
    std::shared_ptr<NetworkThread> _thread = std::make_shared<NetworkThread>();
};

}  // namespace

std::unique_ptr<Wire> MakeSystemWire() {
    return std::make_unique<SystemWire>();
}

}  // namespace Devaze::Platform
