/*
 * Lists the blocked players and unblocks one after a second tap on its button. Opening draws an
 * empty list and then loads the real one; replies that carry a list also reach Blocklist through
 * MirrorBlocklist. Build makes the rows anew from _players, while ShowArmed only repaints the
 * existing buttons.
 */
#include "social/moderation/BlockedPanel.h"

#include "platform/core/Text.h"
#include "social/PlayerRow.h"
#include "social/moderation/Blocking.h"
#include "ui/ShownRows.h"

namespace Devaze::Game {

BlockedPanel::BlockedPanel(SocialRoot& app) : OverlayOf(app, "BlockedPanel", "JOGADORES BLOQUEADOS", Lux::GoldLight) {
    _status = Place(App.T(Stage, "Status", 28, Align::Center, kWhite.WithAlpha(0.7f)), {360, 120, 1200, 60}).SetWrap();
    _list = ScrollList(Stage, {460, 200, 1000, 740});
}

void BlockedPanel::OnOpen() {
    _confirm.Disarm();
    _players.clear();
    // Build writes the status line, so it comes before Load, which puts the loading text there.
    Build();
    Load();
}

void BlockedPanel::Tick() {
    if (_confirm.JustExpired()) ShowArmed();
}

Task<> BlockedPanel::Load() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    _status->SetText("Carregando...");
    const auto reply = co_await call.Ask(call->ListBlockedAsync(), "");
    // A refused reply is still used if it carries a list.
    if (!reply || (!reply->ok && !reply->players)) {
        _status->SetText("Não foi possível carregar agora.");
        co_return;
    }
    // Blocklist gets the full list, while the rows hold only what ShownRows lets through.
    MirrorBlocklist(*reply);
    _players.clear();
    if (reply->players) std::ranges::copy(ShownRows::Of(*reply->players), std::back_inserter(_players));
    Build();
}

void BlockedPanel::Build() {
    _status->SetText(_players.empty()
                         ? "Você não bloqueou ninguém. Para bloquear, toque no jogador na mesa, no ranking ou no clube."
                         : "Toque em Desbloquear para voltar a ver a pessoa.");
    _list.Clear();
    _unblock.clear();
    float y = 0;
    for (const BlockedPlayerDto& player : _players) {
        const PlayerRow row(App, _list.Content, {0, y, 1000, 100},
                            {.portrait{18, 14, 72, 72}, .name{110, 0, 480, 100}});
        row.Show(player);
        // The handler keeps its own copy of the id, because _players can be replaced or erased
        // from while the button exists.
        _unblock.emplace_back(Place(App.Btn(row.Card, "Desbloquear", kBlue, 28), {620, 12, 360, 76})
                                  .OnClick([this, userId = player.userId] { OnUnblock(userId); }));
        y += 112;
    }
    _list.SetHeight(y, false);
    // New buttons start with the plain label, so one that is still armed must be painted again.
    ShowArmed();
}

void BlockedPanel::ShowArmed() const {
    for (size_t i = 0; i < _unblock.size(); ++i) {
        const bool armed = _confirm.IsArmed(_players.at(i).userId);
        Lux::Recolor(_unblock[i]->SetText(armed ? "Toque de novo" : "Desbloquear"), armed ? kArmedRed : kBlue);
    }
}

void BlockedPanel::OnUnblock(const std::string& userId) {
    // The first tap arms this id, and a second one in time confirms it.
    if (_confirm.Confirms(userId)) {
        Unblock(userId);
    } else {
        ShowArmed();
    }
}

// The id is taken by value: the coroutine outlives the call in OnUnblock, and Build clears the
// button whose handler owns the original.
Task<> BlockedPanel::Unblock(std::string userId) {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->BlockPlayerAsync(userId, false), "");
    if (reply) MirrorBlocklist(*reply);

    const bool done = reply && reply->ok;
    if (done) std::erase_if(_players, [&](const BlockedPlayerDto& player) { return player.userId == userId; });
    Build();  // after a failure too: the button is no longer armed
    // After Build, which would overwrite the message.
    if (!done) _status->SetText(Text::Or(reply ? reply->error : "", kBlockFailed));
}

}  // namespace Devaze::Game
