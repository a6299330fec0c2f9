/*
 * Loads the player's limit and pause from the server, sends changes and redraws the panel from the
 * answers. OnOpen starts LoadAsync, whose success sets _loaded; before that, and while _busy marks
 * a change under way, CanChange keeps the limit and pause buttons disabled. SetLimitAsync and
 * PauseAsync both end in Accept, which stores the state that the server returned, so the panel
 * doesn't guess the result of a change. Only the session interval is kept on the device.
 */
#include "app/responsible/ResponsiblePanel.h"

#include <fmt/core.h>

#include "app/responsible/ContaUi.h"
#include "app/responsible/SessionReminder.h"
#include "platform/core/Text.h"
#include "ui/Formats.h"

namespace Devaze::Game {

void ResponsiblePanel::OnOpen() {
    _confirmRoot->Hide();
    _message.Clear();
    // The old _state stays in memory, but without this flag Refresh shows "Carregando..." and
    // hides the pause text, so outdated values aren't taken for current ones.
    _loaded = false;
    Refresh();
    LoadAsync();
}

void ResponsiblePanel::Tick() {
    // Without a pending change no text on the panel counts down, so there is nothing to redraw
    // between events.
    if (CanChange() && ChangePending() && _countdown.Due()) Refresh();
}

Task<> ResponsiblePanel::LoadAsync() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;

    if (const auto state = co_await call.Ask(call->GetResponsibleAsync(), "Jogo responsável: ")) {
        Store(*state);
        // After a failed load this stays false, so no change can be made on top of an unknown
        // state; reopening the panel tries again.
        _loaded = true;
    } else {
        _message.Fail("Não foi possível carregar. Tente de novo mais tarde.");
    }
    Refresh();
}

Task<> ResponsiblePanel::SetLimitAsync(int cents) {
    if (!_loaded || cents == _state.limitCents) co_return;
    // Declared before the call, so it is destroyed after it, on every way out. The call has then
    // released _busy, and Refresh enables the buttons again; in the opposite order they would stay
    // disabled.
    const ScopeExit refreshWhenIdle([this] { Refresh(); });
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    _message.Clear();
    // Now that the call holds _busy, this disables the buttons for the wait.
    Refresh();

    const auto reply = co_await call.Ask(call->SetSpendLimitAsync(cents), "Limite de gastos: ");
    if (!Accept(reply, "Não foi possível alterar o limite.")) co_return;
    // Accept has already stored the new state, so ChangePending tells whether the server postponed
    // the change or applied it at once.
    _message.Done(ChangePending() ? "Pedido registrado. Vale em 7 dias." : "Limite atualizado.");
}

void ResponsiblePanel::AskPause(int days) {
    if (!CanChange()) return;
    // Kept until PauseAsync sends it, so the days in the text and the days in the request are the
    // same.
    _pendingDays = days;
    _confirmBody->SetText(fmt::format(
        "Você ficará {} dias sem jogar e sem comprar fichas. Isso NÃO pode ser desfeito: nem o suporte tira "
        "a pausa antes do fim.\n\nPara confirmar, digite PAUSAR abaixo.",
        days));
    _confirmInput->SetText("");
    RefreshConfirm();
    _confirmRoot->Show();
}

Task<> ResponsiblePanel::PauseAsync() {
    // Repeats the check of the button, so that a pause that can't be undone doesn't depend on a
    // widget's state alone.
    if (!PauseConfirmed()) co_return;
    const ScopeExit refreshWhenIdle([this] { Refresh(); });
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    Refresh();

    const auto reply = co_await call.Ask(call->PauseAsync(_pendingDays), "Pausa voluntária: ");
    App.ForgetOfertaPause();  // also without a reply: the pause may have begun all the same
    // Closes after a refusal too; another attempt starts at AskPause, and the word must be typed
    // again.
    _confirmRoot->Hide();
    if (!Accept(reply, "Não foi possível ativar a pausa.")) co_return;
    App.ShowToast("Pausa ativada até " + ContaUi::DateBr(_state.pausedUntil));
    // The toast reports the success, so an error left from an earlier attempt must go.
    _message.Clear();
}

void ResponsiblePanel::CycleSession() {
    SessionReminder::SetMinutes(SessionReminder::NextOption(SessionReminder::Minutes()));
    Refresh();
}

void ResponsiblePanel::Store(const RgDto& state) {
    _state = state;
    // The pending time is a remaining duration, not a date. Its age has to start with the state it
    // came with, or the countdown would be off.
    _stateAge.Restart();
}

bool ResponsiblePanel::Accept(const Reply<RgResultDto>& reply, std::string_view refusal) {
    if (reply && reply->ok) {
        Store(reply->state);
        return true;
    }
    _message.Fail(reply ? Text::Or(reply->error, refusal) : "Sem conexão. Tente de novo.");
    return false;
}

bool ResponsiblePanel::PauseConfirmed() const {
    // Capitals matter: " PAUSAR " passes, "pausar" doesn't.
    return Text::Trim(_confirmInput->Text()) == "PAUSAR";
}

void ResponsiblePanel::Refresh() {
    _limitStatus->SetText(_loaded ? LimitText() : "Carregando...");
    for (int i = 0; i < Count(LimitOptions); ++i) {
        Lux::Recolor(_limitButtons[i], _loaded && _state.limitCents == LimitOptions[i] ? kSwitchOn : kBlue);
        _limitButtons[i]->SetEnabled(CanChange());
    }

    // A pausedUntil of 0, as without a pause, lies in the past and counts as no pause.
    const bool paused = Clock::UtcMs() < _state.pausedUntil;
    _pauseStatus->SetText(paused ? "Pausa ativa até " + ContaUi::DateBr(_state.pausedUntil) : "Nenhuma pausa ativa");
    _pauseStatus->SetColor(paused ? ContaUi::kCaution : Lux::Mint).SetActive(_loaded);
    _pause7->SetEnabled(CanChange());
    _pause30->SetEnabled(CanChange());
    RefreshConfirm();

    const int minutes = SessionReminder::Minutes();
    _sessionButton->SetText(minutes != 0 ? fmt::format("A CADA {} MIN", minutes) : "DESLIGADO");
    Lux::Recolor(_sessionButton, minutes != 0 ? kSwitchOn : kSwitchOff);
}

void ResponsiblePanel::RefreshConfirm() {
    _confirmButton->SetEnabled(!_busy && PauseConfirmed());
}

std::string ResponsiblePanel::LimitText() const {
    std::string text = "Limite atual: ";
    text += _state.limitCents > 0 ? ContaUi::Money(_state.limitCents) + " por mês" : "sem limite";
    if (!ChangePending()) return text;

    // 90,000 ms left gives 90 seconds for the countdown text.
    const double secondsLeft = static_cast<double>(_stateAge.LeftMs(_state.pendingEffectiveInMs)) / 1000;
    return fmt::format("{}\nMudança pendente para {}, vale em {}", text,
                       _state.pendingLimitCents > 0 ? ContaUi::Money(_state.pendingLimitCents) : "sem limite",
                       PageStyle::CountdownDays(secondsLeft));
}

}  // namespace Devaze::Game
