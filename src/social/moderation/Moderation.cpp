#include "social/SocialRoot.h"
#include "social/moderation/BlockedPanel.h"
#include "social/moderation/PlayerCardPanel.h"

namespace Devaze::Game {

// Empty slot.
void SocialRoot::BuildPanelsModeracao() {
    _playerCard = &AddOverlay<PlayerCardPanel>(*this);
    _blockedPanel = &AddOverlay<BlockedPanel>(*this);
}
void SocialRoot::OpenPlayerCard(const std::string&, const std::string&, int, const std::vector<ChatMsgDto>&) {}
Task<> SocialRoot::OnHomeShownModeracao() {
    return {};
}
void SocialRoot::OnTablePlayerTapped(const std::string&, const std::string&, int) {}

}  // namespace Devaze::Game
