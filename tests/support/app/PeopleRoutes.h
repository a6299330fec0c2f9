#pragma once

#include "support/app/AppDriver.h"

/// Ways to friends, clubs, the ranking and the player card, and the other people who show there.
namespace Devaze::Testing::People {

// These start in the menu, and end with the server's answer on the screen.
void TapSocialTile(AppDriver& app, std::string_view tile);
void OpenFriends(AppDriver& app);
void OpenPrivateTables(AppDriver& app);
void OpenClubs(AppDriver& app);
void OpenBlocked(AppDriver& app);
/// Without a tab, the board that was selected last.
void OpenRanking(AppDriver& app, std::string_view boardTab = {});

/// Taps, and gives the server the time to answer.
void TapAndWait(AppDriver& app, std::string_view text);
/// Taps a button that asks to be tapped again, and then does so.
void TapTwice(AppDriver& app, std::string_view text);

/// An account that has played, and is offline.
DevServer::Account& AddRival(AppDriver& app, const std::string& name, int seasonPoints = 10);
std::string CodeOf(AppDriver& app, const DevServer::Account& player);
void AskFriendship(AppDriver& app, DevServer::Account& from, const DevServer::Account& to);
/// Makes that account the player's friend.
void Befriend(AppDriver& app, DevServer::Account& other);
/// Another device, whose player is a friend.
PokerClient& AddFriend(AppDriver& app, const std::string& name);
/// The client creates a private table without bots, and sits down.
PrivateTableDto HostPrivateTable(AppDriver& app, PokerClient& host);
/// The first member founds it.
void FoundClub(AppDriver& app, const std::string& name, const std::vector<DevServer::Account*>& members);
void Block(AppDriver& app, DevServer::Account& by, const DevServer::Account& whom);

/// From the menu to a seat at that private table.
void EnterByCode(AppDriver& app, const std::string& code);
/// Until the poker table shows that name on a seat.
void WaitForSeat(AppDriver& app, const std::string& name);
/// From the menu into the account that is saved under `AppDriver::kEmail`, without a restart.
void SwitchAccount(AppDriver& app);

}  // namespace Devaze::Testing::People
