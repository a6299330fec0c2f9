#include "devserver/social/Friends.h"

#include "devserver/player/Referrals.h"
#include "devserver/social/Moderation.h"

namespace Devaze::DevServer {
namespace {

constexpr const char* kRequestGone = "Este pedido não existe mais.";
constexpr const char* kNotPlaying = "Seu amigo não está mais na mesa.";

bool Links(const Friendship& link, const std::string& one, const std::string& other) {
    return (link.from == one && link.to == other) || (link.from == other && link.to == one);
}

FriendWhereDto PlaceOf(const Match& match) {
    const MatchInfo& info = match.Info;
    // The app takes a friend's match to the poker table, whatever its game.
    const bool poker = info.Played == Game::Holdem || info.Played == Game::Omaha;
    const char* openKind = info.Tournament ? "tour" : "table";
    return {.kind = info.Code.empty() ? openKind : "private",
            .name = info.Name,
            .joinable = poker && !info.Tournament && match.HasRoom(),
            .watchable = poker && info.Watchable};
}

}  // namespace

Friends::Friends(Server& server) : Feature(server) {
    Serve("get_friends", &Friends::View);
    Serve("friend_request", &Friends::Request);
    Serve("friend_accept", &Friends::Accept);
    Serve("friend_decline", &Friends::Remove);
    Serve("friend_remove", &Friends::Remove);
    Serve("friend_join", &Friends::Join);
    Serve("friend_watch", &Friends::Watch);
    Hear(Host.Get<Moderation>().Blocked, [this](Account& one, Account& other) { Unlink(one.id, other.id); });
    Hear(Host.Accounts.Deleting, [this](Account& gone) {
        std::erase_if(*_links, [&](const Friendship& link) { return link.from == gone.id || link.to == gone.id; });
    });
}

FriendsDto Friends::View(Account& player) {
    FriendsDto view{.code = Host.Get<Referrals>().CodeOf(player), .limits = kLimits};
    for (const Friendship& link : *_links) {
        const bool asked = link.from == player.id;
        if (!asked && link.to != player.id) continue;
        const Account& other = Host.Accounts.Get(asked ? link.to : link.from);
        if (link.accepted) {
            view.friends.push_back({other.id, other.name, other.avatar, other.frame, other.title,
                                    Host.Sockets.IsOnline(other.id), Where(other.id)});
        } else {
            (asked ? view.outgoing : view.incoming)
                .push_back({other.id, other.name, other.avatar, other.frame, other.title, link.askedMs});
        }
    }
    return view;
}

std::optional<FriendWhereDto> Friends::Where(const std::string& userId) const {
    const Match* match = Host.Matches.PlayedBy(userId);
    return match ? std::optional(PlaceOf(*match)) : std::nullopt;
}

FriendChangeDto Friends::Request(Account& caller, const CodeRequest& request) {
    Account* other = Host.Get<Referrals>().FindByCode(request.code);
    // A block reads like a wrong code, so that it stays unknown to the blocked player.
    if (!other || Host.Get<Moderation>().EitherBlocks(caller, *other)) return Refuse(caller, "Código não encontrado.");
    if (other == &caller) return Refuse(caller, "Este é o seu próprio código.");

    if (const Friendship* link = Between(caller.id, other->id)) {
        if (link->accepted) return Refuse(caller, "Vocês já são amigos.");
        return link->to == caller.id ? Accept(caller, {other->id}) : Refuse(caller, "O pedido já foi enviado.");
    }
    if (Count(View(caller).outgoing) >= kLimits.outgoing || Count(View(*other).incoming) >= kLimits.incoming) {
        return Refuse(caller, "Há pedidos demais esperando resposta.");
    }
    _links->push_back({caller.id, other->id, Host.NowMs()});
    return {.ok = true, .friends = View(caller)};
}

FriendChangeDto Friends::Accept(Account& caller, const UserRequest& request) {
    Friendship* link = Between(caller.id, request.userId);
    if (!link || link->to != caller.id) return Refuse(caller, kRequestGone);
    const auto isFull = [this](Account& player) { return Count(View(player).friends) >= kLimits.friends; };
    if (isFull(caller) || isFull(Host.Accounts.Get(link->from))) return Refuse(caller, "A lista de amigos está cheia.");
    link->accepted = true;
    return {.ok = true, .becameFriends = true, .friends = View(caller)};
}

FriendChangeDto Friends::Remove(Account& caller, const UserRequest& request) {
    if (!Unlink(caller.id, request.userId)) return Refuse(caller, kRequestGone);
    return {.ok = true, .friends = View(caller)};
}

FriendChangeDto Friends::Refuse(Account& caller, const std::string& error) {
    return {.error = error, .friends = View(caller)};
}

FriendJoinDto Friends::Join(Account& caller, const UserRequest& request) {
    const Match* match = TableOfFriend(caller, request.userId);
    if (!match) return {.error = kNotPlaying};
    const FriendWhereDto place = PlaceOf(*match);
    if (!place.joinable) return {.error = "Não há lugar para você nesta mesa."};
    return {.ok = true, .matchId = match->Id, .kind = place.kind, .name = place.name, .code = match->Info.Code};
}

FriendWatchDto Friends::Watch(Account& caller, const UserRequest& request) {
    const Match* match = TableOfFriend(caller, request.userId);
    if (!match) return {.error = kNotPlaying};
    const FriendWhereDto place = PlaceOf(*match);
    if (!place.watchable) return {.error = "Esta mesa não aceita espectadores."};
    return {.ok = true, .matchId = match->Id, .kind = place.kind, .name = place.name, .code = match->Info.Code};
}

const Match* Friends::TableOfFriend(const Account& caller, const std::string& userId) {
    const Friendship* link = Between(caller.id, userId);
    return link && link->accepted ? Host.Matches.PlayedBy(userId) : nullptr;
}

Friendship* Friends::Between(const std::string& one, const std::string& other) {
    for (Friendship& link : *_links) {
        if (Links(link, one, other)) return &link;
    }
    return nullptr;
}

bool Friends::Unlink(const std::string& one, const std::string& other) {
    return std::erase_if(*_links, [&](const Friendship& link) { return Links(link, one, other); }) > 0;
}

}  // namespace Devaze::DevServer
