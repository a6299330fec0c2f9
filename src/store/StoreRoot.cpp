#include "store/StoreRoot.h"

#include "store/pass/PassPage.h"
#include "store/rewards/AchievementsPanel.h"
#include "store/rewards/AlbumPanel.h"
#include "store/rewards/WheelPanel.h"
#include "store/shop/ShopPage.h"

namespace Devaze::Game {

// Empty slot.
StoreRoot::StoreRoot() = default;

StoreRoot::~StoreRoot() = default;

void StoreRoot::OpenWheel() {
    OpenWithClient(*_wheelPanel);
}

void StoreRoot::OpenAchievements() {
    OpenWithClient(*_achievementsPanel);
}

void StoreRoot::OpenAlbum() {
    OpenWithClient(*_albumPanel);
}

void StoreRoot::AddOfertaButton(Node&, Rect, bool) {}
Task<> StoreRoot::LoadStorePacks(bool) {
    return {};
}
Task<> StoreRoot::LoadMissions() {
    return {};
}
Task<> StoreRoot::LoadPass() {
    return {};
}
void StoreRoot::SetPassBadge() {}
void StoreRoot::CheckStoreDelivery() {}
Task<> StoreRoot::MaybeOfferChips() {
    return {};
}
Task<> StoreRoot::RefreshOferta() {
    return {};
}
void StoreRoot::TickOfertas() {}

}  // namespace Devaze::Game
