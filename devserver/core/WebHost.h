#pragma once

#include <functional>
#include <map>
#include <string>

#include "devserver/core/Basics.h"
#include "platform/link/Service.h"

namespace Devaze::DevServer {

struct WebRequest {
    std::map<std::string, std::string> Fields;  ///< of the query and of a posted form, decoded

    /// Empty when it was not sent. Whoever sent the request chose it: `EscapeHtml` it before showing it.
    std::string Field(const std::string& name) const;
};

HttpResponse HtmlPage(std::string html);
std::string EscapeHtml(std::string_view text);

/// The web host's port.
class WebHost final : public Service {
public:
    using Handler = std::function<HttpResponse(const WebRequest&)>;

    explicit WebHost(Server& server) : _server(server) {}

    /// Serves a path, in place of whatever served it before.
    void Route(const std::string& method, const std::string& path, Handler handler);

    void Serve(const Request& request, Respond respond) override;

private:
    Server& _server;
    std::map<std::string, Handler> _routes;
};

}  // namespace Devaze::DevServer
