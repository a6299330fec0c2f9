#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

class BlockedPanel;
class ClubsPanel;
class CosmeticShopPanel;
class FriendsPanel;
class HandsPanel;
class PlayerCardPanel;
class ProfilePage;
class RankingPage;

/// The root's share of friends, clubs, moderation, the ranking and the profile.
class SocialRoot : public virtual RootContext {
public:
    SocialRoot();
    ~SocialRoot() override;

    void OpenFriends();
    void OpenClubs();
    void OpenHands();
    void OpenBlocked();
    void OpenCosmeticShop() override;

    /// Never for the player's own id. `context` is the chat that a report carries.
    void OpenPlayerCard(const std::string& userId, const std::string& name, int avatar,
                        const std::vector<ChatMsgDto>& context = {});
    void RefreshAfterClubChange();

    Task<> LoadRanking(std::string board);
    Task<> SaveProfile(std::string name, int avatar);
    Task<> EquipItem(std::string kind, std::string id);

protected:
    /// Adds the player card and the blocked list, and lets the table chat open the card.
    void BuildPanelsModeracao();
    /// Loads the block list.
    Task<> OnHomeShownModeracao();
    void OnTablePlayerTapped(const std::string& userId, const std::string& name, int avatar);

    std::unique_ptr<RankingPage> _rankingPage;
    std::unique_ptr<ProfilePage> _profilePage;

    HandsPanel* _handsPanel = nullptr;
    FriendsPanel* _friendsPanel = nullptr;
    ClubsPanel* _clubsPanel = nullptr;
    CosmeticShopPanel* _cosmeticShop = nullptr;
    PlayerCardPanel* _playerCard = nullptr;
    BlockedPanel* _blockedPanel = nullptr;
};

}  // namespace Devaze::Game
