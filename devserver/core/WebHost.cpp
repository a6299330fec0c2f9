/*
 * Answers plain HTTP requests by looking up a handler under method and path, such as "GET
 * /api/config". Query and posted form are merged into one set of decoded fields before the handler
 * sees them. Each request goes through `Server::Answer`, even one that ends in a 404.
 */
#include "devserver/core/WebHost.h"

#include <charconv>

#include "devserver/Server.h"

namespace Devaze::DevServer {
namespace {

std::string DecodeField(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Only a percent sign with two hex digits is decoded: "a+b%21" becomes "a b!", while the
        // sign in "100%" or "%4" stays as it is.
        if (text[at] == '%' && end - digits.data() == 2) {
            decoded += static_cast<char>(byte);
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    // Bytes that are not UTF-8 would make the state file unreadable if a feature stored them.
    return Text::Encode(Text::Decode(decoded));
}

WebRequest ReadForm(std::string_view form) {
    WebRequest request;
    for (const std::string& pair : Text::Split(form, '&')) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Only
        // the first "=" divides: "a=1=2" gives `a` the value "1=2".
        request.Fields[DecodeField(pair.substr(0, equals))] = DecodeField(pair.substr(equals + 1));
    }
    return request;
}

}  // namespace

std::string WebRequest::Field(const std::string& name) const {
    const auto found = Fields.find(name);
    return found == Fields.end() ? "" : found->second;
}

HttpResponse HtmlPage(std::string html) {
    return {200, std::move(html), "text/html; charset=utf-8"};
}

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        // Each of these becomes a numeric reference, "<" turning into "&#60;". Other bytes pass
        // unchanged, which keeps UTF-8 sequences whole.
        const bool special = std::string_view("&<>\"'").find(byte) != std::string_view::npos;
        escaped += special ? "&#" + std::to_string(byte) + ";" : std::string(1, byte);
    }
    return escaped;
}

void WebHost::Route(const std::string& method, const std::string& path, Handler handler) {
    _routes[method + " " + path] = std::move(handler);
}

void WebHost::Serve(const Request& request, Respond respond) {
    const size_t mark = request.target.find('?');
    const std::string path = request.target.substr(0, mark);
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    const auto serve = [&] {
        const auto route = _routes.find(request.method + " " + path);
        if (route == _routes.end()) return HttpResponse{404, "No such page.", "text/plain"};
        // The body comes last, so its fields replace those of the same name in the query. An empty
        // side only adds a piece without "=", which `ReadForm` skips.
        return route->second(ReadForm(query + "&" + request.body));
    };
    _server.Answer({path, "", Text::Or(request.body, query)}, serve, std::move(respond));
}

}  // namespace Devaze::DevServer
