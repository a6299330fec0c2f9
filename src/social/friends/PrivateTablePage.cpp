/*
 * Lets the player create a private table at a chosen stake, with or without bots, and enter that
 * one or another by its code. The choices live in _tierIndex and _bots, and the Refresh methods
 * redraw the buttons from them after each change. CreateTable sends them and hands the reply to
 * ShowCreated, which keeps the table for CopyCode and EnterCreated. JoinByCode looks a table up
 * first and enters with what the reply holds.
 */
#include "social/friends/PrivateTablePage.h"

#include <fmt/core.h>

#include "platform/host/Device.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {

PrivateTablePage::PrivateTablePage(SocialRoot& app, Overlay& panel, Node& stage, bool& busy)
    : CodePage(app, panel, stage, busy, "PrivatePage") {
    BuildCreateCard();
    BuildJoinCard();
}

void PrivateTablePage::BuildCreateCard() {
    // All eight buttons are made once, before the stakes need be known; RefreshTiers then shows as
    // many as there are stakes. More than eight would need more buttons here.
    constexpr int kMaxTiers = 8;
    Node& card = Place(App.Card(Root, "CreateCard"), {80, 210, 860, 740});
    AddHeading(card, "CRIAR MESA PRIVADA", 32, {30, 16, 800, 44});
    for (int i = 0; i < kMaxTiers; ++i) {
        const int row = i / 3;
        // Three to a row: button 4 is in row 1, column 1, so it sits at x = 30 + 270 = 300 and y =
        // 74 + 92 = 166.
        Button& tier = Place(App.Btn(card, "Tier", kSteel, 28), {30.f + i % 3 * 270, 74.f + row * 92, 256, 80});
        // Takes i by value, since the loop variable is gone by the time of a click.
        _tierBtns.emplace_back(tier.OnClick([this, i] {
            _tierIndex = i;
            RefreshTiers();
        }));
    }
    _tierInfo = Place(App.T(card, "Sub", 28, Align::Left, kWhite.WithAlpha(0.8f)), {30, 270, 800, 40});
    _botsBtn = Place(App.Btn(card, "Bots", kSwitchOff, 28), {30, 320, 500, 70}).OnClick([this] {
        _bots = !_bots;
        RefreshBots();
    });
    Place(App.Btn(card, "CRIAR MESA", kAmber, 36), {30, 410, 500, 90}).OnClick([this] { CreateTable(); });
    _createStatus = CodeStatus(App, card, {30, 512, 800, 70});

    _createdCode = AddCodeWell(card, 56, {30, 590, 360, 100});
    _copyBtn = Place(App.Btn(card, "COPIAR", kBlue, 30), {410, 590, 180, 100}).OnClick([this] { CopyCode(); });
    _enterCreated =
        Place(App.Btn(card, "ENTRAR NA MESA", kGreen, 30), {606, 590, 224, 100}).OnClick([this] { EnterCreated(); });
}

void PrivateTablePage::BuildJoinCard() {
    Node& card = Place(App.Card(Root, "JoinCard"), {980, 210, 860, 360});
    AddHeading(card, "ENTRAR PELO CÓDIGO", 32, {30, 16, 800, 44});
    _joinInput = ExtraInput::Make(App, card, "Código da mesa (6 letras)", {30, 84, 500, 90}, kCodeLength);
    Place(App.Btn(card, "ENTRAR", kGreen, 34), {550, 84, 280, 90}).OnClick([this] { JoinByCode(); });
    _joinStatus = CodeStatus(App, card, {30, 196, 800, 60});
    AddNote(card,
            "Mesa privada: só entra quem tem o código. Sem bots por padrão. "
            "As mãos daqui não contam XP, missões nem conquistas (ficam no histórico).",
            {30, 262, 800, 90});
}

void PrivateTablePage::OnOpen() {
    ShowCreated(std::nullopt);
    _createStatus.Clear();
    _joinStatus.Clear();
    _tierIndex = 0;
    _bots = false;
    RefreshTiers();
    RefreshBots();
}

void PrivateTablePage::Forget() {
    ShowCreated(std::nullopt);
    _joinInput->SetText("");
}

void PrivateTablePage::RefreshTiers() {
    for (int i = 0; i < Count(_tierBtns); ++i) {
        // A button past the end of the stakes finds no tier and is hidden.
        const TierDto* tier = ItemAt(App.Tiers(), i);
        _tierBtns[i]->SetActive(tier != nullptr);
        if (tier) Lux::Recolor(_tierBtns[i]->SetText(tier->name), i == _tierIndex ? kAmber : kSteel);
    }
    const TierDto* chosen = ItemAt(App.Tiers(), _tierIndex);
    _tierInfo->SetText(chosen ? fmt::format("Blinds {}/{}   ·   buy-in {}", chosen->smallBlind, chosen->bigBlind,
                                            PageStyle::Chips(chosen->buyIn))
                              : "");
}

void PrivateTablePage::RefreshBots() {
    _botsBtn->SetText(_bots ? "Completar com bots: SIM" : "Completar com bots: NÃO");
    Lux::Recolor(_botsBtn, _bots ? kSwitchOn : kSwitchOff);
}

// The one place that changes _created, so the code and the two buttons beside it always match it:
// without a table the code is blank and both buttons are hidden.
void PrivateTablePage::ShowCreated(std::optional<PrivateTableDto> table) {
    _created = std::move(table);
    _createdCode->SetText(_created ? _created->code : "");
    _copyBtn->SetActive(_created.has_value());
    _enterCreated->SetActive(_created.has_value());
}

Task<> PrivateTablePage::CreateTable() {
    const ServerCall call = App.BeginCall(Busy);
    const TierDto* tier = ItemAt(App.Tiers(), _tierIndex);
    // Without a stake at the chosen index there is nothing to ask for. The tier pointer leads into
    // the list of App.Tiers(), so it is read for the request and not used after the co_await.
    if (!call || !tier) co_return;

    _createStatus.Working("Criando...");
    const auto reply =
        co_await call.Ask(call->CreatePrivateTableAsync(tier->id, _bots), "Falha ao criar a mesa privada: ");
    // A refusal returns before ShowCreated, so a table created earlier stays on the card.
    if (!_createStatus.Accepted(reply, "Não foi possível criar a mesa")) co_return;
    ShowCreated(reply);
    _createStatus.Done(
        "Mesa criada! Copie o código, mande para os amigos e entre. A mesa fecha 1 minuto depois de esvaziar.");
}

void PrivateTablePage::CopyCode() const {
    if (!_created) return;
    Device::Current().SetClipboard(_created->code);
    _createStatus.Done("Código copiado! Mande para os seus amigos.");
}

void PrivateTablePage::EnterCreated() const {
    // Takes no Busy flag and asks the server for nothing here, because the match id and code are
    // already held from the creation.
    if (_created && App.Client()) EnterTable(_created->matchId, _created->code, "Entrando na mesa...");
}

Task<> PrivateTablePage::JoinByCode() {
    const ServerCall call = App.BeginCall(Busy);
    if (!call) co_return;
    const std::string code = Text::Trim(_joinInput->Text());
    // Trimmed first, so that a code of blanks alone is refused here without a request.
    if (code.empty()) co_return _joinStatus.Fail("Digite o código da mesa");

    _joinStatus.Working("Procurando a mesa...");
    const auto reply = co_await call.Ask(call->FindPrivateTableAsync(code), "Falha ao entrar na mesa privada: ");
    if (!_joinStatus.Accepted(reply, "Não foi possível entrar")) co_return;
    _joinInput->SetText("");
    // Enters with the match id and code of the reply, not with the typed text, which has just been
    // cleared.
    EnterTable(reply->matchId, reply->code, "Entrando na mesa " + reply->name + "...");
}

}  // namespace Devaze::Game
