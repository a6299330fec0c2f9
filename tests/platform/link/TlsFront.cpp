/*
 * Puts TLS in front of a plain port on loopback, with a certificate for a name the caller chooses.
 * One thread accepts connections and gives each its own relay thread, which decrypts what the
 * client sends and encrypts what the back port answers. The threads share the context and a stop
 * flag that they look at between short waits, so they must all end before the context is freed.
 */
#include "platform/link/TlsFront.h"

#include <csignal>
#include <vector>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace Devaze::Testing {
namespace {

// The longest a waiting loop sleeps before it looks at the stop flag again.
constexpr int kPollMs = 10;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void Certify(SSL_CTX* context, const std::string& name, const std::string& file) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions such as
    // the alternative names.
    X509_set_version(certificate, 2);
    // Valid from an hour ago, so a small difference between clocks does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(certificate, subject);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str());
    X509_add_ext(certificate, names, -1);
    X509_sign(certificate, key, EVP_sha256());

    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    BIO* out = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(out, certificate);

    // Closes the file, which completes it for the client. The context holds its own references to
    // the certificate and key, so both can be released here.
    BIO_free(out);
    X509_EXTENSION_free(names);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

TlsFront::TlsFront(int backPort, const std::string& certifiedName, const std::string& certificateFile)
    : _backPort(backPort), _listener(socket(AF_INET, SOCK_STREAM, 0)), _context(SSL_CTX_new(TLS_server_method())) {
    // Writing to a connection the other end has closed would otherwise kill the process; now the
    // write just fails and the relay ends.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(_context, certifiedName, certificateFile);

    // Binding to port 0 picks a free port, and getsockname then writes the real one back into the
    // address.
    sockaddr_in address = Loopback(0);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw Platform::Error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    // Started last, once the context and the listener it uses are ready.
    _accepting = std::thread([this] { AcceptAll(); });
}

TlsFront::~TlsFront() {
    _stopping = true;
    // Waits for the relays too, since they are joined when the accepting loop returns. Only then
    // may the listener and the context go.
    _accepting.join();
    close(_listener);
    SSL_CTX_free(_context);
}

void TlsFront::AcceptAll() {
    std::vector<std::jthread> relays;
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN};
        // Waiting here and not in accept lets the loop see the stop flag when nobody connects.
        if (poll(&waiting, 1, kPollMs) <= 0) continue;
        relays.emplace_back([this, client = accept(_listener, nullptr, nullptr)] { Relay(client); });
    }
}

void TlsFront::Relay(int client) const {
    SSL* tls = SSL_new(_context);
    SSL_set_fd(tls, client);
    const int back = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_backPort);
    bool open = SSL_accept(tls) == 1 && connect(back, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;

    while (open && !_stopping) {
        // SSL_read gives at most one record. With less room, decrypted bytes could stay inside the
        // SSL object, where poll on the socket does not see them.
        char bytes[16384];  // a whole TLS record
        pollfd ends[] = {{client, POLLIN}, {back, POLLIN}};
        poll(ends, 2, kPollMs);
        if (ends[0].revents) {
            const int count = SSL_read(tls, bytes, sizeof bytes);
            // Zero means the other end has closed and a negative count is an error; both end the
            // relay, as does a partial write.
            open = count > 0 && write(back, bytes, count) == count;
        } else if (ends[1].revents) {
            const auto count = static_cast<int>(read(back, bytes, sizeof bytes));
            open = count > 0 && SSL_write(tls, bytes, count) == count;
        }
    }
    // SSL_set_fd does not hand over the descriptor, so the client's socket is closed separately,
    // after the SSL object that uses it.
    SSL_free(tls);
    close(back);
    close(client);
}

}  // namespace Devaze::Testing
