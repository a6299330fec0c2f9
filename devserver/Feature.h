#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "devserver/Server.h"

namespace Devaze::DevServer {

/// One area of the server, such as the wheel or friends. README.md shows how to write one.
class Feature {
public:
    explicit Feature(Server& server) : Host(server) {}
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;
    virtual ~Feature() = default;

protected:
    /// Serves a procedure with a lambda or a method: `Reply(Account& caller)` or
    /// `Reply(Account& caller, const Request& request)`. Both types are records; throw a `Refusal` to fail the call.
    template <class Lambda>
    void Serve(const std::string& id, Lambda lambda) {
        ServeTyped(id, std::function(std::move(lambda)));
    }
    template <class Self, class Reply, class... Parameters>
    void Serve(const std::string& id, Reply (Self::*method)(Parameters...)) {
        Serve(id, [this, method](Parameters... values) { return (static_cast<Self*>(this)->*method)(values...); });
    }
    template <class Self, class Reply, class... Parameters>
    void Serve(const std::string& id, Reply (Self::*method)(Parameters...) const) {
        Serve(id, [this, method](Parameters... values) { return (static_cast<Self*>(this)->*method)(values...); });
    }

    /// Pushes a notice, usually a `NoticeDto`, to a player who is connected.
    template <class Content>
    void Notify(const std::string& userId, int code, const Content& content, const std::string& subject = {}) const {
        Host.Sockets.Notify(userId, code, subject, Json::Write(content));
    }

    /// Hears an event for as long as the feature lives.
    template <class... Args>
    void Hear(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        _subscriptions += event.Subscribe(std::move(handler));
    }

    Server& Host;

private:
    template <class Reply, class Caller, class... Request>
    void ServeTyped(const std::string& id, std::function<Reply(Caller, Request...)> handle) {
        Host.SetProcedure(id,
                          [handle = std::move(handle)](Account& caller, [[maybe_unused]] const std::string& payload) {
                              return Json::Write(handle(caller, ReadPayload<std::remove_cvref_t<Request>>(payload)...));
                          });
    }

    Subscriptions _subscriptions;
};

/// A saved `T` for each account: made on first use, and forgotten with the account.
template <class T>
class PerAccount {
public:
    PerAccount(Server& server, const std::string& name)
        : _values(server.State, name),
          _forget(server.Accounts.Deleting.Subscribe([this](Account& account) { _values->erase(account.id); })) {}

    T& operator[](const Account& account) { return (*_values)[account.id]; }
    /// By user id: the accounts that have one so far.
    std::map<std::string, T>& All() { return *_values; }

private:
    Saved<std::map<std::string, T>> _values;
    Subscription _forget;
};

}  // namespace Devaze::DevServer
