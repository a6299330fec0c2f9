/*
 * Sends a changed name and avatar, or an item to equip, to the server and reports the outcome on
 * the profile page. Both coroutines take their strings by value, because a reference could dangle
 * while they wait for the reply. A missing reply and a refusal lead to different messages.
 */
#include "platform/core/Text.h"
#include "social/SocialRoot.h"
#include "social/profile/ProfilePage.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {

Task<> SocialRoot::SaveProfile(std::string name, int avatar) {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->UpdateProfileAsync(name, avatar), "Falha ao salvar o perfil: ");
    if (!reply) co_return _profilePage->SetMessage("Não foi possível salvar agora", true);
    if (!reply->ok) co_return _profilePage->SetMessage(Text::Or(reply->error, "Não foi possível salvar"), true);

    _profile = reply->profile;
    UpdateHeader();
    _profilePage->Show(*_profile, UserId());
    _profilePage->SetMessage("Perfil salvo!", false);
}

Task<> SocialRoot::EquipItem(std::string kind, std::string id) {
    const ServerCall call = BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->EquipItemAsync(kind, id), "Falha ao equipar o item: ");
    if (!reply) co_return _profilePage->SetMessage("Não foi possível equipar agora", true);
    // Comes before the check of ok, so a list of items that arrives with a refusal is stored too.
    if (reply->items) Collection::Set(*reply->items);
    if (!reply->ok) co_return _profilePage->SetMessage(Text::Or(reply->error, "Não foi possível equipar"), true);

    // Frame and title are also fields of the loaded profile, which would otherwise keep the old
    // ones.
    if (_profile && kind == "frame") _profile->frame = id;
    if (_profile && kind == "title") _profile->title = id;
    _profilePage->SetMessage("Item equipado!", false);
}

}  // namespace Devaze::Game
