#pragma once

#include "platform/core/Coalescer.h"
#include "platform/widgets/InputField.h"
#include "root/Polling.h"
#include "social/PlayerRow.h"
#include "social/friends/CodePage.h"
#include "ui/kit/ScrollList.h"

namespace Devaze::Game {

/// The player's friend code, the requests, and the friends with where they are playing.
class FriendsPage final : public CodePage {
public:
    FriendsPage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy);

    void OnOpen();
    void Tick();
    /// Drops all that it shows of the account.
    void Forget();

private:
    static constexpr const char* kNoCode = "------";

    Task<> LoadFriends();
    Task<> LoadFriendsOnce();
    void CopyMyCode() const;
    Task<> SendRequest();
    Task<> FriendAction(std::string rpc, std::string userId, std::string okText);
    void ShowChange(const Reply<FriendChangeDto>& reply);
    Task<> JoinFriend(std::string userId);
    Task<> WatchFriend(std::string userId);

    // FriendRows.cpp. Each adds to the list at `y`, and moves that on.
    void ShowFriends(const FriendsDto& view);
    void BuildHeader(std::string_view text, float& y) const;
    void BuildPending(const PendingFriendDto& request, float& y, bool incoming);
    void BuildFriend(const FriendDto& player, float& y);
    PlayerRow BuildRow(float& y) const;

    Ref<Label> _myCode;
    Ref<InputField> _codeInput;
    CodeStatus _friendStatus;
    ScrollList _list;

    std::string _code;  ///< of the last view shown
    LastShown<FriendsDto> _shown;
    Poller _poll{8};
    Coalescer _loads;
};

}  // namespace Devaze::Game
