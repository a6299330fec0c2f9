#pragma once

#include <atomic>
#include <string>
#include <thread>

struct ssl_ctx_st;

namespace Devaze::Testing {

/// A loopback port that speaks TLS with a fresh self-signed certificate, and passes the plain bytes to another port.
class TlsFront {
public:
    /// `certifiedName` is a subject alternative name, such as "DNS:localhost". The certificate is written to the file.
    TlsFront(int backPort, const std::string& certifiedName, const std::string& certificateFile);
    ~TlsFront();

    int Port() const { return _port; }

private:
    void AcceptAll();
    void Relay(int client) const;

    int _backPort;
    int _listener;
    int _port = 0;
    ssl_ctx_st* _context;
    std::atomic<bool> _stopping = false;
    std::thread _accepting;
};

}  // namespace Devaze::Testing
