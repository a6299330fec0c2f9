/*
 * Runs the clubs panel: it builds the two left pages and the season list, loads the clubs on
 * opening, and sends the requests to create, join or leave. Those three go through Change, which
 * reports on the status line and hands the reply to Apply. Apply draws the new state with Render
 * and has the root refresh its other club views. Leaving takes two taps, and Tick undoes the first
 * when its time runs out.
 */
#include "social/clubs/ClubsPanel.h"

#include "platform/core/Text.h"
#include "social/PlayerRow.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {
namespace {

constexpr int kMinNameLength = 3, kMaxNameLength = 16;

}  // namespace

ClubsPanel::ClubsPanel(SocialRoot& app) : OverlayOf(app, "ClubsPanel", "CLUBES", Lux::GoldLight) {
    // Both pages are built on this one card and overlap, so only one of them may be visible at a
    // time.
    Node& left = Place(App.Card(Stage, "Mine"), {80, 120, 820, 760});
    BuildMinePage(left);
    BuildCreatePage(left);

    Node& right = Place(App.Card(Stage, "Top"), {920, 120, 920, 760});
    Place(App.T(right, "Title", 36, Align::Left, Lux::GoldLight), {30, 16, 860, 56}).SetText("CLUBES DA TEMPORADA");
    _top = ScrollList(right, {20, 84, 880, 656});

    _status = Place(App.T(Stage, "Status", 28, Align::Center, Lux::GoldLight, FontStyle::Bold), {80, 884, 1760, 40})
                  .SetWrap();
    _rules = Place(App.T(Stage, "Rules", 22, Align::Center, kWhite.WithAlpha(0.55f)), {80, 924, 1760, 44}).SetWrap();

    // The lists and the typed name belong to one account, so they are emptied when the account is
    // reset.
    _accountReset = App.AccountReset.Subscribe([this] { Forget(); });
}

void ClubsPanel::BuildMinePage(Node& card) {
    _minePage = Stretch(card.Add("MinePage"));
    _mineName = Place(App.T(_minePage, "Title", 44, Align::Left, Lux::GoldLight), {30, 16, 760, 60}).SetBestFit(26, 44);
    _mineInfo = Place(App.T(_minePage, "Sub", 28, Align::Left, Lux::Muted, FontStyle::Bold), {30, 76, 760, 40});
    _members = ScrollList(_minePage, {20, 128, 780, 520});
    _leaveBtn = Place(App.Btn(_minePage, kLeaveLabel, kMaroon, 28), {30, 664, 360, 76}).OnClick([this] { Leave(); });
}

void ClubsPanel::BuildCreatePage(Node& card) {
    _createPage = Stretch(card.Add("CreatePage"));
    Place(App.T(_createPage, "Title", 40, Align::Left, Lux::GoldLight), {30, 16, 760, 60}).SetText("CRIE O SEU CLUBE");
    _createInfo = Place(App.T(_createPage, "Sub", 28, Align::UpperLeft, Lux::Ink), {30, 90, 760, 160}).SetWrap();
    // The field itself enforces the upper limit of 16, so Create checks only the lower one.
    _nameInput = ExtraInput::Make(App, _createPage, "Nome do clube", {30, 270, 760, 90}, kMaxNameLength)
                     .SetContent(InputField::Content::Standard);
    _createBtn =
        Place(App.Btn(_createPage, kCreateLabel, kAmber, 32), {30, 380, 760, 90}).OnClick([this] { Create(); });
    Place(App.T(_createPage, "Sub", 28, Align::UpperLeft, Lux::Muted), {30, 500, 760, 120})
        .SetWrap()
        .SetText("Ou entre em um clube da lista ao lado: é de graça e você leva os seus pontos da temporada junto.");
}

void ClubsPanel::OnOpen() {
    _status->SetText("");
    DisarmLeave();
    // Which page applies is known only from the reply, so neither shows until Render picks one. A
    // failed load leaves both hidden, with the reason on the status line.
    _minePage->Hide();
    _createPage->Hide();
    Load();
}

void ClubsPanel::Forget() {
    _minePage->Hide();
    _members.Clear();
    _top.Clear();
    _nameInput->SetText("");
}

void ClubsPanel::Tick() {
    // Puts the normal label back when no second tap came in time.
    if (_leave.JustExpired()) DisarmLeave();
}

// The armed state and the label change together, so the button never asks for a confirmation that
// no longer counts.
void ClubsPanel::DisarmLeave() {
    _leave.Disarm();
    _leaveBtn->SetText(kLeaveLabel);
}

Task<> ClubsPanel::Load() {
    // Begins without `_busy`, so a load does not raise the flag that Create and Leave test.
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->GetClubsAsync(), "Falha ao carregar os clubes: ");
    if (reply) {
        Render(*reply);
    } else {
        _status->SetText("Não foi possível carregar os clubes agora.");
    }
}

void ClubsPanel::Create() {
    if (!App.Client() || _busy) return;
    // Spaces at the ends do not count towards the length: "  ab  " has 2 characters and is refused
    // without a request.
    const std::string name = Text::Trim(_nameInput->Text());
    if (Text::Length(name) < kMinNameLength) {
        _status->SetText("O nome do clube precisa ter pelo menos 3 letras.");
        return;
    }
    Change(
        [name](PokerClient& client) { return client.CreateClubAsync(name); },
        {"Criando o clube...", "Clube criado! Chame os amigos pelo nome do clube.", "Não foi possível criar agora."});
}

void ClubsPanel::Join(const std::string& id) {
    Change([id](PokerClient& client) { return client.JoinClubAsync(id); },
           {"Entrando...", "Bem-vindo ao clube!", "Não foi possível entrar agora."});
}

// The confirming tap leaves the button armed, so that a failed attempt can be repeated with one more.
void ClubsPanel::Leave() {
    // Tested before arming, so a tap during a running change neither arms the button nor alters
    // its label.
    if (!App.Client() || _busy) return;
    if (!_leave.IsArmed()) {
        _leave.Arm();
        _leaveBtn->SetText("TOQUE DE NOVO PARA SAIR");
        return;
    }
    Change(&PokerClient::LeaveClubAsync, {"Saindo...", "Você saiu do clube.", "Não foi possível sair agora."});
}

// Takes its parameters by value: the coroutine goes on after the caller has returned, when
// references to the caller's temporaries would dangle. The request is made only once the call has
// begun, with that call's client.
Task<> ClubsPanel::Change(std::function<Task<ClubResultDto>(PokerClient&)> request, ChangeTexts texts) {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    _status->SetText(texts.working);
    const auto reply = co_await call.Ask(request(*call.Client()), "");
    // A reply may still be a refusal, which Apply handles. The failure text is for no usable reply
    // at all.
    if (reply) {
        Apply(*reply, texts.success);
    } else {
        _status->SetText(texts.failure);
    }
}

void ClubsPanel::Apply(const ClubResultDto& result, std::string_view success) {
    // A refusal leaves the typed name and the shown lists as they were, so the player can correct
    // the name and try again.
    if (!result.ok) {
        _status->SetText(Text::Or(result.error, "Não deu certo, tente de novo."));
        return;
    }
    _status->SetText(success);
    _nameInput->SetText("");
    // The reply carries the whole new clubs data, so no second load is needed.
    Render(result.clubs);
    App.RefreshAfterClubChange();
}

}  // namespace Devaze::Game
