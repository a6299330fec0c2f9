/*
 * Opens the social panels through one shared call, and refreshes the views that depend on the
 * player's club. The panel pointers are dereferenced without a check, so the panels must exist
 * before one is opened.
 */
#include "social/SocialRoot.h"

#include "social/clubs/ClubsPanel.h"
#include "social/friends/FriendsPanel.h"
#include "social/hands/HandsPanel.h"
#include "social/moderation/BlockedPanel.h"
#include "social/profile/CosmeticShopPanel.h"
#include "social/profile/ProfilePage.h"
#include "social/ranking/RankingPage.h"

namespace Devaze::Game {

SocialRoot::SocialRoot() = default;

// Defined here because the unique_ptr members need the complete page types, which the header only
// declares.
SocialRoot::~SocialRoot() = default;

void SocialRoot::OpenFriends() {
    OpenWithClient(*_friendsPanel);
}

void SocialRoot::OpenClubs() {
    OpenWithClient(*_clubsPanel);
}

void SocialRoot::OpenHands() {
    OpenWithClient(*_handsPanel);
}

void SocialRoot::OpenBlocked() {
    OpenWithClient(*_blockedPanel);
}

void SocialRoot::OpenCosmeticShop() {
    OpenWithClient(*_cosmeticShop);
}

void SocialRoot::RefreshAfterClubChange() {
    RefreshHomeAsync();
    if (_tab == TabRanking && _rankingPage->Board() == "clubs") LoadRanking("clubs");
}

}  // namespace Devaze::Game
