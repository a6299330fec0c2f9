/*
 * Takes a problem report from the player's text to the server and tells what came of it. The
 * constructor wires the tabs, the field and the button; OnOpen then resets what they show. Each
 * edit runs RefreshCounter, which updates the count and, through CanSend, the button. The player
 * may close and reopen the panel while SendAsync waits, so it compares _draft after the wait
 * before it touches the panel again.
 */
#include "app/responsible/ReportProblemPanel.h"

#include <fmt/core.h>

#include "app/responsible/ContaUi.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

constexpr std::array CategoryNames{"ERRO NO JOGO", "PAGAMENTO", "CONTA", "OUTRO"};
// Runs parallel to CategoryNames: the index of the lit tab picks the id that is sent, so both
// lists need the same order and length.
constexpr std::array CategoryIds{"bug", "pagamento", "conta", "outro"};

constexpr int kShortest = 10;
constexpr int kLongest = 1000;
constexpr Color kCounterColor = kWhite.WithAlpha(0.6f);

}  // namespace

ReportProblemPanel::ReportProblemPanel(RootContext& app)
    : OverlayOf(app, "ReportProblemPanel", "RELATAR PROBLEMA", Lux::GoldLight) {
    Place(App.T(Stage, "Sub", 28, Align::Center, kWhite.WithAlpha(0.75f)), {160, 112, 1600, 44})
        .SetWrap()
        .SetText("Escolha o assunto e conte o que aconteceu. Enviamos junto o seu ID e a sua última mão.");
    _categoryButtons =
        TabStrip(App, Stage, {CategoryNames.begin(), CategoryNames.end()},
                 {.first{80, 176, 420, 84}, .step = 446, .fontSize = 32, .lit = kSwitchOn, .unlit = kBlue},
                 [this](int index) { SelectCategory(index); });

    const std::string hint = fmt::format("Descreva o problema (mínimo {} caracteres)", kShortest);
    _input = ContaUi::MakeInput(App, Stage, hint, {80, 290, 1760, 400}, 34, true).SetLimit(kLongest);
    _input->Changed.Add([this](const std::string&) { RefreshCounter(); });
    _counter = Place(App.T(Stage, "Counter", 26, Align::Right, kCounterColor), {1100, 700, 740, 40});

    Label& status = App.T(Stage, "Status", 30, Align::Center, kStatusError, FontStyle::Bold);
    _status = {Place(status, {160, 750, 1600, 60}).SetWrap(), {.working = kWhite.WithAlpha(0.8f)}};
    _send = Place(App.Btn(Stage, "ENVIAR", kAmber, 44), {560, 840, 800, 100}).OnClick([this] { SendAsync(); });
}

void ReportProblemPanel::OnOpen() {
    ++_draft;
    _busy = false;
    _input->SetText("");
    _status.Clear();
    SelectCategory(0);
    // Comes after the resets, because the button's state depends on both _busy and the text.
    RefreshCounter();
}

void ReportProblemPanel::SelectCategory(int index) {
    _category = index;
    _categoryButtons.Light(index);
}

bool ReportProblemPanel::CanSend() const {
    // Spaces at the ends don't count, so ten typed blanks have length 0 and can't be sent.
    return !_busy && Text::Length(Text::Trim(_input->Text())) >= kShortest;
}

void ReportProblemPanel::RefreshCounter() {
    const int length = Text::Length(Text::Trim(_input->Text()));
    _counter->SetText(fmt::format("{} / {}", length, kLongest));
    _counter->SetColor(length < kShortest ? ContaUi::kCaution : kCounterColor);
    _send->SetEnabled(CanSend());
}

Task<> ReportProblemPanel::SendAsync() {
    const ServerCall call = App.BeginCall();
    // CanSend is asked again here, so a tap that arrives while a report is under way starts no
    // second one.
    if (!call || !CanSend()) co_return;
    const int draft = _draft;
    _busy = true;
    _status.Working("Enviando...");
    // With _busy set, this disables the button for the time of the wait.
    RefreshCounter();

    const auto reply = co_await call.Ask(
        call->ReportProblemAsync(CategoryIds.at(_category), Text::Trim(_input->Text())), "Relatar problema: ");
    const bool sent = reply && reply->ok;
    // The toast belongs to the app and not to the draft, so it comes before the draft check: the
    // player learns of the success even after reopening the panel.
    if (sent) App.ShowToast(reply->ticket.empty() ? "Relato enviado." : "Relato enviado. Protocolo " + reply->ticket);
    // If _draft was 3 at sending and is 4 now, the panel holds a new text. Going on would close it
    // or show it an old error.
    if (draft != _draft) co_return;

    _busy = false;
    if (sent) {
        Close();
        co_return;
    }
    // The typed text stays after a failure, and clearing _busy has made it ready to be sent again.
    _status.Fail(reply ? Text::Or(reply->error, "Não foi possível enviar agora.")
                       : "Sem conexão ou limite de envios atingido. Tente mais tarde.");
    RefreshCounter();
}

}  // namespace Devaze::Game
