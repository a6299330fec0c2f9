/*
 * Shows the player's own code and the friends, and sends the requests, joins and watches that the
 * player asks for. OnOpen loads the friends at once and Tick loads them again when the poll is
 * due; both go through LoadFriends, and a good reply ends in ShowFriends. The button operations
 * pass the shared Busy flag to BeginCall, stop when they get no call, and put their outcome in
 * _friendStatus. SendRequest and FriendAction also redraw the friends from the view inside their
 * own reply, through ShowChange.
 */
#include "social/friends/FriendsPage.h"

#include "platform/host/Device.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {

FriendsPage::FriendsPage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy)
    : CodePage(app, panel, stage, busy, "FriendsPage") {
    Node& card = Place(App.Card(Root, "CodeCard"), {80, 210, 640, 330});
    AddHeading(card, "MEU CÓDIGO DE AMIGO", 28, {30, 16, 580, 40});
    _myCode = AddCodeWell(card, 50, {30, 64, 360, 90});
    Place(App.Btn(card, "COPIAR", kBlue, 30), {410, 64, 200, 90}).OnClick([this] { CopyMyCode(); });

    AddHeading(card, "ADICIONAR UM AMIGO", 28, {30, 176, 580, 40});
    _codeInput = ExtraInput::Make(App, card, "Código do amigo", {30, 222, 360, 80}, kCodeLength);
    Place(App.Btn(card, "PEDIR", kGreen, 30), {410, 222, 200, 80}).OnClick([this] { SendRequest(); });

    _friendStatus = CodeStatus(App, Root, {90, 560, 620, 120});
    AddNote(Root,
            "Até 50 amigos. Quem está numa mesa aberta ou privada aparece com o botão ENTRAR. "
            "O código é o mesmo de Indicar amigos.",
            {90, 700, 620, 200});
    _list = ScrollList(Root, {760, 210, 1080, 740});
}

void FriendsPage::OnOpen() {
    _friendStatus.Clear();
    _shown.Forget();  // names may have been blocked meanwhile
    LoadFriends();
    _poll.Restart();
}

void FriendsPage::Tick() {
    // Busy is tested first, so the poll is not even asked while an operation runs on either tab.
    if (!Busy && _poll.Due()) LoadFriends();
}

void FriendsPage::Forget() {
    _loads.Forget();
    _code.clear();
    _shown.Forget();
    _myCode->SetText("");
    _codeInput->SetText("");
    _list.Clear();
    _list.SetHeight(0, true);
}

Task<> FriendsPage::LoadFriends() {
    // The opening of the page and the poll share this one coalescer, so new callers should load
    // through here and not call LoadFriendsOnce directly.
    return _loads.Run([this] { return LoadFriendsOnce(); });
}

Task<> FriendsPage::LoadFriendsOnce() {
    // Passes no Busy flag, unlike the button operations, because a background refresh is not one
    // of the player's operations.
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->GetFriendsAsync(), "Falha ao carregar os amigos: ");
    if (reply) {
        ShowFriends(*reply);
    } else {
        _myCode->SetText(kNoCode);
    }
}

void FriendsPage::CopyMyCode() const {
    // Copies _code and not the label's text, so the dashes of kNoCode never reach the clipboard.
    if (_code.empty()) return;
    Device::Current().SetClipboard(_code);
    _friendStatus.Done("Código copiado! Mande para quem você quer como amigo.");
}

Task<> FriendsPage::SendRequest() {
    const ServerCall call = App.BeginCall(Busy);
    if (!call) co_return;
    const std::string code = Text::Trim(_codeInput->Text());
    if (code.empty()) co_return _friendStatus.Fail("Digite o código do amigo");

    const auto reply = co_await call.Ask(call->FriendRequestAsync(code), "Falha ao pedir amizade: ");
    if (_friendStatus.Accepted(reply, "Não foi possível enviar o pedido")) {
        // The field is emptied only once the request is accepted; a refused code stays there to be
        // corrected.
        _codeInput->SetText("");
        _friendStatus.Done(reply->becameFriends ? "Agora vocês são amigos!" : "Pedido enviado!");
    }
    ShowChange(reply);
}

// The strings come by value because the coroutine still needs okText after the co_await, when a
// caller's temporaries would be gone.
Task<> FriendsPage::FriendAction(std::string rpc, std::string userId, std::string okText) {
    const ServerCall call = App.BeginCall(Busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->FriendActionAsync(rpc, userId), "Falha na ação de amizade: ");
    if (_friendStatus.Accepted(reply, "Não foi possível agora")) _friendStatus.Done(okText);
    ShowChange(reply);
}

// A refusal may carry the view too. One without a code is no view.
void FriendsPage::ShowChange(const Reply<FriendChangeDto>& reply) {
    if (reply && !reply->friends.code.empty()) ShowFriends(reply->friends);
}

Task<> FriendsPage::JoinFriend(std::string userId) {
    const ServerCall call = App.BeginCall(Busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->FriendJoinInfoAsync(userId), "Falha ao entrar na mesa do amigo: ");
    if (_friendStatus.Accepted(reply, kEnterFailed))
        EnterTable(reply->matchId, reply->code, "Entrando na mesa do amigo...");
}

Task<> FriendsPage::WatchFriend(std::string userId) {
    const ServerCall call = App.BeginCall(Busy);
    if (!call) co_return;
    auto reply = co_await call.Ask(call->FriendWatchInfoAsync(userId), "Falha ao assistir o amigo: ");
    // An answer without a match id gives nothing to watch, so it is turned into a refusal before
    // Accepted judges it. That is why this reply is not const.
    if (reply && reply->matchId.empty()) reply->ok = false;
    if (!_friendStatus.Accepted(reply, "Não dá para assistir agora")) co_return;

    constexpr const char* kWatchFailed = "Não foi possível assistir a esta mesa";
    Panel.Close();
    App.EnterCustomAsync(
        [table = *reply](PokerClient& client) { return client.WatchMatchAsync(table.matchId, table.code); },
        {"Entrando como espectador...", kWatchFailed, kWatchFailed});
}

}  // namespace Devaze::Game
