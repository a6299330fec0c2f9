/*
 * Creates the moderation panels, opens the player card for taps at the table and in its chat, and
 * loads the server's blocked players into Blocklist.
 */
#include "social/SocialRoot.h"
#include "social/moderation/BlockedPanel.h"
#include "social/moderation/Blocking.h"
#include "social/moderation/PlayerCardPanel.h"
#include "table/TableChat.h"

namespace Devaze::Game {

void SocialRoot::BuildPanelsModeracao() {
    _playerCard = &AddOverlay<PlayerCardPanel>(*this);
    _blockedPanel = &AddOverlay<BlockedPanel>(*this);
    TableChat::OpenPlayerCard = std::bind_front(&SocialRoot::OpenPlayerCard, this);
}

void SocialRoot::OpenPlayerCard(const std::string& userId, const std::string& name, int avatar,
                                const std::vector<ChatMsgDto>& context) {
    // An open card is left as it is, since Show would replace the player it is about.
    if (!_net || userId.empty() || userId == UserId() || _playerCard->IsOpen()) return;
    _playerCard->Show(userId, name, avatar, context);
}

void SocialRoot::OnTablePlayerTapped(const std::string& userId, const std::string& name, int avatar) {
    if (!AnyOverlayOpen()) OpenPlayerCard(userId, name, avatar);
}

Task<> SocialRoot::OnHomeShownModeracao() {
    const ServerCall call = BeginCall();
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->ListBlockedAsync(), "Lista de bloqueados: ");
    // The client may have changed during the wait, and an older client's list must not replace the
    // current one's.
    if (reply && call.Client() == _net) MirrorBlocklist(*reply);
}

}  // namespace Devaze::Game
