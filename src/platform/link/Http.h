#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Error.h"

namespace Devaze::Platform {

/// The largest HTTP body or socket message that either side accepts.
inline constexpr size_t kMaxMessageBytes = size_t{1} << 20;

/// No usable answer came: the host refused, the certificate was not trusted, the connection broke, or what answered
/// does not speak the protocol.
class TransportError : public Error {
public:
    explicit TransportError(const std::string& message) : Error(message, "TransportError") {}
};

/// An absolute "http" or "https" address.
struct Url {
    bool secure = false;
    std::string host;
    int port = 80;
    std::string target = "/";  ///< path and query

    /// None for another scheme, a missing host, a bad port, or white space or a control character anywhere.
    static std::optional<Url> Parse(std::string_view text);
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string authorization;  ///< the header's value; empty sends none
    std::string body;           ///< JSON
    double timeoutSeconds = 10;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    bool Succeeded() const { return status >= 200 && status < 300; }
};

}  // namespace Devaze::Platform
