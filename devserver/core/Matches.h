#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devserver/core/Match.h"

namespace Devaze::DevServer {

/// The running matches. A pointer to one is good until the running handler or tick returns: keep the id instead.
class MatchList {
public:
    explicit MatchList(Server& server) : _server(server) {}

    /// Starts a `T(server, arguments...)`.
    template <class T, class... Arguments>
    T& Open(Arguments&&... arguments) {
        auto match = std::make_unique<T>(_server, std::forward<Arguments>(arguments)...);
        T& opened = *match;
        _matches.push_back(std::move(match));
        return opened;
    }

    /// The running matches of that class, oldest first.
    template <class T = Match>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& match : _matches) {
            auto* typed = dynamic_cast<T*>(match.get());
            if (typed && !match->HasEnded()) found.push_back(typed);
        }
        return found;
    }

    /// The oldest match of that class that passes the test, or null.
    template <class T, class Test>
    T* FindIf(Test test) const {
        for (T* match : All<T>()) {
            if (test(*match)) return match;
        }
        return nullptr;
    }

    Match* Find(const std::string& matchId) const;
    /// A match in which the player has a seat, or null.
    Match* PlayedBy(const std::string& userId) const;

    void Join(const std::string& matchId, Account& account, SocketId socket, const Metadata& metadata) const;
    /// Does nothing once the player has come back on another socket.
    void Leave(const std::string& matchId, const std::string& userId, SocketId socket) const;
    void Deliver(const std::string& matchId, Account& sender, int64_t op, const std::string& data) const;
    void Disconnect(SocketId socket) const;
    /// Takes the player out of every match.
    void Evict(const std::string& userId) const;

    void Tick() const;
    /// Pushes the views that changed and closes the matches that ended.
    void Flush();

private:
    Server& _server;
    std::vector<std::unique_ptr<Match>> _matches;
};

}  // namespace Devaze::DevServer
