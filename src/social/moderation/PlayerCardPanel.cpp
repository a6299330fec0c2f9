/*
 * Shows another player and sends a report or a block change about them, each after a confirming
 * tap. Show makes a new Opening, from which the card draws and sends; Refresh combines it with the
 * armed state and Blocklist. Each request keeps the Opening it began with, so a reply that arrives
 * after a later Show leaves the status line alone. The tap handlers do nothing while their Opening
 * is busy.
 */
#include "social/moderation/PlayerCardPanel.h"

#include "platform/core/Text.h"
#include "social/PlayerRow.h"
#include "social/moderation/Blocking.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {
namespace {

// The id is sent with the report and is also the key for the confirming tap; the label is the
// button's text.
struct Reason {
    const char* id;
    const char* label;
};

constexpr Reason Reasons[] = {
    {"name", "Nome ou avatar ofensivo"},
    {"behavior", "Comportamento ofensivo"},
    {"cheating", "Trapaça"},
    {"other", "Outro motivo"},
};

// Shares _confirm with the reason ids, so it must differ from all of them.
constexpr std::string_view kBlockKey = "block";

// On a card opened from a chat, the second reason ("behavior") becomes "chat". The swap goes by
// position, so reordering Reasons would change which one is replaced.
Reason ReasonAt(int index, bool fromChat) {
    return index == 1 && fromChat ? Reason{"chat", "Ofensa no chat"} : Reasons[index];
}

void SetLabel(Button& button, std::string_view label, Color color) {
    Lux::Recolor(button.SetText(label), color);
}

std::string ReportOutcome(const std::optional<PlayerReportResultDto>& reply) {
    if (!reply || !reply->ok) return Text::Or(reply ? reply->error : "", "Não foi possível denunciar agora.");
    // A duplicate arrives with ok set, so it counts as a success with its own text.
    return reply->duplicate ? "Você já denunciou essa pessoa hoje. Obrigado!"
                            : "Denúncia enviada. Obrigado! A equipe vai analisar.";
}

std::string BlockOutcome(const std::optional<BlockResultDto>& reply, bool block) {
    if (!reply || !reply->ok) return Text::Or(reply ? reply->error : "", kBlockFailed);
    return block ? "Jogador bloqueado." : "Jogador desbloqueado.";
}

}  // namespace

PlayerCardPanel::PlayerCardPanel(SocialRoot& app) : OverlayOf(app, "PlayerCardPanel", "JOGADOR", Lux::GoldLight) {
    Node& card = Place(App.Card(Stage, "Card"), {460, 130, 1000, 820});
    _avatar = Place(App.Img(card, "Avatar", kWhite), {40, 30, 120, 120}).SetKeepAspect();
    _name = AddName(App, card, 44, {190, 40, 780, 100});

    Place(App.T(card, "Heading", 30, Align::Left, Lux::Gold), {40, 180, 920, 44}).SetText("DENUNCIAR");
    for (int i = 0; i < Count(Reasons); ++i) {
        const int row = i / 2;
        // Two columns: reason 3 is in row 1, column 1, at x 40 + 470 = 510 and y 236 + 96 = 332.
        Button& reason =
            Place(App.Btn(card, Reasons[i].label, kBrick, 28), {40.f + i % 2 * 470, 236.f + row * 96, 450, 80});
        _reasonBtns.emplace_back(reason.OnClick([this, i] { OnReason(i); }));
    }

    Place(App.T(card, "Heading", 30, Align::Left, Lux::Gold), {40, 450, 920, 44}).SetText("BLOQUEAR");
    Place(App.T(card, "Hint", 24, Align::UpperLeft, kWhite.WithAlpha(0.6f)), {40, 496, 920, 70})
        .SetWrap()
        .SetText(
            "Você deixa de ver o nome, o avatar, as reações e as mensagens dessa pessoa na mesa. "
            "Amizade, convites e presentes entre vocês ficam bloqueados.");
    _block = Place(App.Btn(card, "Bloquear", kSwitchOff, 32), {40, 572, 920, 84}).OnClick([this] { OnBlock(); });
    _status = Place(App.T(card, "Status", 26, Align::Center, kWhite.WithAlpha(0.8f)), {40, 680, 920, 110}).SetWrap();
}

void PlayerCardPanel::Show(const std::string& userId, const std::string& name, int avatar,
                           const std::vector<ChatMsgDto>& chatContext) {
    // Set before Open, because OnOpen draws from it. A new object, and not a changed one, leaves
    // running requests their own data and busy flag, and this showing starts idle.
    _opening = std::make_shared<Opening>(userId, name, avatar, chatContext);
    Open();
}

void PlayerCardPanel::OnOpen() {
    // The keys name an action and not a player, so a tap armed on the previous card could
    // otherwise confirm the same action against this player.
    _confirm.Disarm();
    _status->SetText("A denúncia é anônima: a outra pessoa não fica sabendo.");
    Refresh();
}

void PlayerCardPanel::Tick() {
    if (_confirm.JustExpired()) Refresh();
}

void PlayerCardPanel::Refresh() {
    // Read from Blocklist each time, so the card follows the last mirrored reply.
    const bool blocked = Blocklist::IsBlocked(_opening->userId);
    _name->SetText(SafeText::Name(_opening->rawName) + (blocked ? "  (bloqueado)" : ""));
    _avatar->SetSprite(Avatars::SpriteOf(Avatars::Seed(_opening->avatarId, _opening->userId), 128));

    for (int i = 0; i < Count(Reasons); ++i) {
        // OnReason resolves the index in the same way, so the armed key, the label and the reason
        // sent agree.
        const Reason reason = ReasonAt(i, FromChat());
        const bool armed = _confirm.IsArmed(reason.id);
        SetLabel(_reasonBtns[i], armed ? "Toque de novo para enviar" : reason.label, armed ? kArmedRed : kBrick);
    }
    if (_confirm.IsArmed(kBlockKey)) {
        SetLabel(_block, blocked ? "Toque de novo para desbloquear" : "Toque de novo para bloquear", kArmedRed);
    } else {
        SetLabel(_block, blocked ? "Desbloquear" : "Bloquear", kSwitchOff);
    }
}

void PlayerCardPanel::OnReason(int index) {
    if (_opening->busy) return;
    const char* reason = ReasonAt(index, FromChat()).id;
    // The first tap only arms. Refresh follows in both cases, to show the button as armed or to
    // take that look away.
    if (_confirm.Confirms(reason)) SendReport(_opening, reason);
    Refresh();
}

void PlayerCardPanel::OnBlock() {
    if (_opening->busy) return;
    if (_confirm.Confirms(kBlockKey)) {
        // The wanted state is the opposite of the one at the confirming tap. SendBlock refreshes
        // once the reply is in, since the new label depends on it.
        SendBlock(_opening, !Blocklist::IsBlocked(_opening->userId));
    } else {
        Refresh();
    }
}

Task<> PlayerCardPanel::SendReport(std::shared_ptr<Opening> asking, std::string reason) {
    // The parameter is destroyed after call, so the busy flag handed over here outlives it.
    const ServerCall call = App.BeginCall(asking->busy);
    if (!call) co_return;
    _status->SetText("Enviando...");
    const auto reply = co_await call.Ask(call->ReportPlayerAsync(asking->userId, reason, asking->context), "");
    if (asking == _opening) _status->SetText(ReportOutcome(reply));
}

Task<> PlayerCardPanel::SendBlock(std::shared_ptr<Opening> asking, bool block) {
    const ServerCall call = App.BeginCall(asking->busy);
    if (!call) co_return;
    _status->SetText(block ? "Bloqueando..." : "Desbloqueando...");
    const auto reply = co_await call.Ask(call->BlockPlayerAsync(asking->userId, block), "");
    // Done even if the card now shows someone else: Blocklist is not tied to one showing.
    if (reply) MirrorBlocklist(*reply);
    if (asking == _opening) _status->SetText(BlockOutcome(reply, block));
    // Draws the current Opening, which may be a later one than asking.
    Refresh();
}

}  // namespace Devaze::Game
