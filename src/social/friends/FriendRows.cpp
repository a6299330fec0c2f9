/*
 * Draws the friends list in three sections: requests received, friends, and requests sent.
 * ShowFriends carries one vertical position through them, which each header and row moves down by
 * its own height, and which ends up as the height of the list. The buttons on a row call back into
 * FriendsPage with the player's id, to answer a request, remove a friend, join a table or watch
 * one.
 */
#include <fmt/core.h>

#include "social/friends/FriendsPage.h"
#include "ui/ShownRows.h"

namespace Devaze::Game {
namespace {

constexpr Color kWatchBlue{0.18f, 0.34f, 0.62f};
constexpr Color kOnline{0.35f, 0.9f, 0.5f};
constexpr Color kOffline = kWhite.WithAlpha(0.25f);
constexpr Color kFaint = kWhite.WithAlpha(0.5f);

// Centres a button in a row 96 high: 14 above, 68 for the button, 14 below.
Rect ButtonAt(float x, float width) {
    return {x, 14, width, 68};
}

// A place with an empty kind counts as none, so such a friend is shown as merely online.
bool HasPlace(const FriendDto& player) {
    return player.where && !player.where->kind.empty();
}

std::string Presence(const FriendDto& player) {
    // Being offline wins over a place that the record may still carry.
    if (!player.online) return "offline";
    if (!HasPlace(player)) return "online";
    const FriendWhereDto& place = *player.where;
    if (place.kind == "private") return "Mesa privada · " + place.name;
    // A kind other than "private" and "tour" is called a table: "tour" with the name "Copa" gives
    // "Torneio · Copa", the rest "Mesa · Copa".
    return (place.kind == "tour" ? "Torneio · " : "Mesa · ") + place.name;
}

/// The count is held to the limit, as the list is; a limit of 0 or less is none the server gave.
std::string FriendsHeading(const FriendsDto& view) {
    const int limit = view.limits.friends;
    if (limit <= 0) return fmt::format("AMIGOS  ({})", view.friends.size());
    // With 103 friends and a limit of 100 it reads "AMIGOS  (100 de 100)".
    return fmt::format("AMIGOS  ({} de {})", std::min(Count(view.friends), limit), limit);
}

}  // namespace

void FriendsPage::ShowFriends(const FriendsDto& view) {
    _code = view.code;
    _myCode->SetText(Text::Or(_code, kNoCode));
    // Unchanged data keeps the rows that are there. The code is set before this test, so its label
    // is filled either way.
    if (!_shown.Differs(view)) return;
    _list.Clear();
    // The running top of the next item. A list with one friend and no requests takes 44 for the
    // heading and 104 for the row, so it ends at 148.
    float y = 0;

    if (!view.incoming.empty()) BuildHeader("PEDIDOS RECEBIDOS", y);
    for (const PendingFriendDto& request : ShownRows::Of(view.incoming, view.limits.incoming)) {
        BuildPending(request, y, true);
    }

    // Unlike the two request headings, this one appears even with nothing under it, followed by a
    // note.
    BuildHeader(FriendsHeading(view), y);
    if (view.friends.empty()) {
        Place(App.T(_list.Content, "Sub", 28, Align::Left, kFaint), {10, y, 1000, 50})
            .SetText("Você ainda não tem amigos. Peça pelo código de alguém.");
        y += 60;
    }
    for (const FriendDto& player : ShownRows::Of(view.friends, view.limits.friends)) BuildFriend(player, y);

    if (!view.outgoing.empty()) BuildHeader("PEDIDOS ENVIADOS", y);
    for (const PendingFriendDto& request : ShownRows::Of(view.outgoing, view.limits.outgoing)) {
        BuildPending(request, y, false);
    }

    _list.SetHeight(y, false);
}

void FriendsPage::BuildHeader(std::string_view text, float& y) const {
    AddHeading(_list.Content, text, 26, {10, y, 800, 36});
    y += 44;
}

PlayerRow FriendsPage::BuildRow(float& y) const {
    // The exchange hands out the current position and moves `y` on to the next row in one step.
    const Rect area{0, std::exchange(y, y + 104), 1080, 96};
    return {App, _list.Content, area, {.portrait{20, 14, 68, 68}, .name{110, 8, 520, 44}}};
}

void FriendsPage::BuildPending(const PendingFriendDto& request, float& y, bool incoming) {
    const PlayerRow row = BuildRow(y);
    row.Show(request);
    Place(App.T(row.Card, "Sub", 26, Align::Left, kWhite.WithAlpha(0.55f)), {110, 54, 520, 34})
        .SetText(incoming ? "quer ser seu amigo" : "esperando resposta");

    // The click handler copies the id, since the request belongs to the data being drawn. `rpc`
    // and `okText` are kept as bare pointers, so they must be string literals or live as long.
    const auto addAction = [&](std::string_view label, Color color, float x, const char* rpc, const char* okText) {
        Place(App.Btn(row.Card, label, color, 26), ButtonAt(x, 180)).OnClick([this, rpc, id = request.userId, okText] {
            FriendAction(rpc, id, okText);
        });
    };
    if (incoming) {
        addAction("ACEITAR", kGreen, 690, "friend_accept", "Agora vocês são amigos!");
        addAction("RECUSAR", kMaroon, 882, "friend_decline", "Pedido recusado");
    } else {
        // Withdrawing a request uses the same call as removing a friend; only the text on success
        // differs.
        addAction("CANCELAR", kMaroon, 882, "friend_remove", "Pedido cancelado");
    }
}

void FriendsPage::BuildFriend(const FriendDto& player, float& y) {
    const bool joinable = HasPlace(player) && player.where->joinable;
    // Watching needs the friend to be online but accepts a place without a kind. Joining needs a
    // kind and does not look at `online`.
    const bool watchable = player.online && player.where && player.where->watchable;
    const bool both = joinable && watchable;
    // The text starts at 110. With both buttons it must end at 540, before the join button at 556;
    // with one or none it may run to 710, as a single button starts at 720.
    const float textWidth = both ? 430 : 600;

    const PlayerRow row = BuildRow(y);
    row.Show(player);
    if (both) row.Name->SetSize({textWidth, row.Name->Height()});
    // The dot overlaps the lower right corner of the portrait, which ends at 88 across and 82
    // down.
    Place(App.Img(row.Card, "Presence", App.CircleSprite(), player.online ? kOnline : kOffline), {74, 66, 18, 18});
    Place(App.T(row.Card, "Sub", 26, Align::Left, player.online ? Lux::Mint : kFaint), {110, 54, textWidth, 34})
        .SetWrap()
        .SetBestFit(16, 26)
        .SetText(Presence(player));

    // A reference here, but the handlers capture it by value, so each one owns a copy of the id.
    const std::string& id = player.userId;
    const Rect alone = ButtonAt(720, 180);
    if (joinable) {
        // Two buttons fill 556 to 716 and 726 to 902, and a single one 720 to 900. Either way they
        // stay clear of the remove button at 912.
        Place(App.Btn(row.Card, "ENTRAR", kGreen, 28), both ? ButtonAt(556, 160) : alone).OnClick([this, id] {
            JoinFriend(id);
        });
    }
    if (watchable) {
        Place(App.Btn(row.Card, "ASSISTIR", kWatchBlue, 26), both ? ButtonAt(726, 176) : alone).OnClick([this, id] {
            WatchFriend(id);
        });
    }
    Place(App.Btn(row.Card, "REMOVER", kMaroon, 24), ButtonAt(912, 150)).OnClick([this, id] {
        FriendAction("friend_remove", id, "Amigo removido");
    });
}

}  // namespace Devaze::Game
