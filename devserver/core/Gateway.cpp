/*
 * Turns HTTP requests into server calls and passes sockets on. `Dispatch` sends a POST under the
 * RPC path to `Server::Call` and looks up the rest in `kRoutes`; either way the caller or the
 * server key is checked first, and the work is handed to `Server::Answer` as a closure. A
 * `Refusal` thrown on the way comes back to `Serve`, which makes a response of it.
 */
#include "devserver/core/Gateway.h"

#include "devserver/Server.h"
#include "devserver/core/Logins.h"
#include "devserver/core/Secrets.h"
#include "net/records/AccountRecords.h"

namespace Devaze::DevServer {
namespace {

using namespace Protocol;

/// `caller` is null on the routes that take the server key.
using Handler = std::string (*)(Server& server, Account* caller, const std::string& body);

std::string Authenticate(Server& server, Account*, const std::string& body) {
    return Json::Write(Logins::Authenticate(server, ReadPayload<AuthRequest>(body)));
}

std::string Refresh(Server& server, Account*, const std::string& body) {
    return Json::Write(server.Sessions.Refresh(ReadPayload<RefreshRequest>(body).refreshToken));
}

std::string Link(Server& server, Account* caller, const std::string& body) {
    Logins::Link(server, *caller, ReadPayload<Credentials>(body));
    return Json::Write(Done{true});
}

std::string Unlink(Server& server, Account* caller, const std::string& body) {
    Logins::Unlink(server, *caller, ReadPayload<Credentials>(body));
    return Json::Write(Done{true});
}

std::string Describe(Server&, Account* caller, const std::string&) {
    const Json::Raw wallet{Json::Write(WalletDto{caller->chips})};
    return Json::Write(
        AccountReply{caller->id, caller->username, caller->email, caller->googleId, caller->appleId, wallet});
}

std::string Delete(Server& server, Account* caller, const std::string&) {
    // The account behind `caller` no longer exists after this, so the reply must not read from it.
    server.Accounts.Delete(*caller);
    return Json::Write(Done{true});
}

struct Route {
    const char* name;
    const char* method;
    const char* path;
    // Decides both the check and the argument: with a session the handler gets the account that
    // owns it, without one the server key is checked and the caller is null. `Link`, `Unlink`,
    // `Describe` and `Delete` dereference the caller, so their routes need true.
    bool needsSession;
    Handler handle;
};

constexpr Route kRoutes[] = {
    {"auth", "POST", kAuthPath, false, Authenticate}, {"refresh", "POST", kRefreshPath, false, Refresh},
    {"link", "POST", kLinkPath, true, Link},          {"unlink", "POST", kUnlinkPath, true, Unlink},
    {"account", "GET", kAccountPath, true, Describe}, {"delete", "DELETE", kAccountPath, true, Delete},
};

Account& CallerOf(Server& server, const Service::Request& request) {
    const std::string& header = request.authorization;
    // A header without the bearer prefix is passed on as an empty token, which leaves the verdict
    // to `OwnerOf`.
    return server.Sessions.OwnerOf(header.starts_with(kBearer) ? header.substr(std::string_view(kBearer).size()) : "");
}

/// Not 401 or 404: the app would forget its identity over a mere mistake in configuration.
void CheckServerKey(const Server& server, const Service::Request& request) {
    if (!Secrets::Same(request.authorization, KeyAuthorization(server.Settings.ServerKey))) {
        throw Refusal("Wrong server key.", 403);
    }
}

}  // namespace

void Gateway::Serve(const Request& request, Respond respond) {
    try {
        Dispatch(request, respond);
    } catch (const Refusal& refusal) {
        respond(Refuse({refusal.Status(), refusal.what()}));
    }
}

void Gateway::Dispatch(const Request& request, const Respond& respond) {
    if (request.method == "POST" && request.target.starts_with(kRpcPath)) {
        Account& caller = CallerOf(_server, request);
        // Whatever follows the prefix is the id, so the RPC path with "truco_join" after it calls
        // `truco_join`.
        const std::string id = request.target.substr(std::string_view(kRpcPath).size());
        // The closure holds references to locals of this method, so it must not be run after the
        // method has returned.
        const auto call = [&] { return HttpResponse{200, _server.Call(caller, id, request.body)}; };
        return _server.Answer({id, caller.id, request.body}, call, respond);
    }

    for (const Route& route : kRoutes) {
        // The method counts as well as the path, since the account path serves both GET and
        // DELETE. The key is checked only after a match, so an unknown path gets its 404 without
        // one.
        if (request.method != route.method || request.target != route.path) continue;
        if (!route.needsSession) CheckServerKey(_server, request);
        Account* caller = route.needsSession ? &CallerOf(_server, request) : nullptr;
        const auto call = [&] { return HttpResponse{200, route.handle(_server, caller, request.body)}; };
        return _server.Answer({route.name, caller ? caller->id : "", request.body}, call, respond);
    }
    respond({404, "No such path.", "text/plain"});
}

void Gateway::Accept(const std::string& target, std::unique_ptr<Peer> peer) {
    // For another target the peer is not moved on, and is destroyed with the parameter.
    if (target == kSocketPath) _server.Sockets.Accept(std::move(peer));
}

}  // namespace Devaze::DevServer
