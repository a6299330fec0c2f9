/*
 * Checks the account form and carries out what it asks: sign in, register, link, or reset a
 * password. The panel's mode picks the path, and within the form the link flag and whether the app
 * is still at the entry page pick the request. Requests go through SucceedsAsync, which shows
 * progress and turns the returned problem into a yes or no. A reset takes two submissions, and the
 * address from the first is kept for the second.
 */
#include "app/account/AccountPanel.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

constexpr int kMinPasswordLength = 8;
constexpr const char* kWelcomeBack = "Bem-vindo de volta!";

}  // namespace

bool AccountPanel::IsEmail(std::string_view text) {
    const size_t at = text.find('@');
    if (at == 0 || at == text.npos || text.find(' ') != text.npos) return false;
    const size_t dot = text.find('.', at);
    return dot != text.npos && dot >= at + 2 && !text.ends_with('.');
}

std::string AccountPanel::FirstField() const {
    return Text::Trim(_accEmail->Text());
}

bool AccountPanel::Require(bool condition, std::string_view complaint) const {
    if (!condition) _accMessage.Fail(complaint);
    return condition;
}

bool AccountPanel::CheckEmail() const {
    return Require(IsEmail(FirstField()), "Digite um e-mail válido.");
}

bool AccountPanel::CheckPassword() const {
    const std::string& password = _accPass->Text();
    // The second check runs only if the first passes, so one complaint shows at a time. The
    // repeated password counts only while its field is active.
    return Require(Text::Length(password) >= kMinPasswordLength, "A senha precisa de pelo menos 8 caracteres.") &&
           Require(!_accConfirm->IsActive() || password == _accConfirm->Text(), "As duas senhas não são iguais.");
}

Task<> AccountPanel::SubmitAccountAsync() {
    if (_accMode == Mode::Form) return SubmitFormAsync();
    return _accMode == Mode::AskCode ? SubmitResetRequestAsync() : SubmitResetConfirmAsync();
}

Task<> AccountPanel::SubmitFormAsync() {
    if (!CheckEmail() || !CheckPassword()) return {};
    const auto client = App.AccNet();
    const std::string email = FirstField();
    const std::string password = _accPass->Text();

    if (!_accLink) return RunAccountAsync(client->LoginEmailAsync(email, password), kWelcomeBack);
    if (App.AtEntry()) return RunAccountAsync(client->RegisterEmailAsync(email, password), "Conta criada! Bem-vindo.");
    return RunAccountAsync(client->LinkEmailAsync(email, password),
                           "Progresso salvo! Entre de qualquer aparelho com seu e-mail.");
}

Task<> AccountPanel::SocialAsync(std::string provider) {
    const auto client = App.AccNet();
    if (!_accLink) return RunAccountAsync(client->LoginSocialAsync(provider), kWelcomeBack);
    return RunAccountAsync(client->LinkSocialAsync(provider), "Conta ligada! Seu progresso está salvo.");
}

Task<> AccountPanel::RunAccountAsync(Task<Problem> operation, std::string successToast) {
    // Both values are taken before the wait, so the outcome is judged against the state at
    // submission.
    const bool linking = _accLink;
    const std::string userBefore = App.UserId();
    const bool succeeded = co_await SucceedsAsync(operation);

    // Asked only now, since the old session may have ended meanwhile.
    if (App.AtEntry()) {
        // At the entry page a success without a connection does not enter; the form stays open.
        if (succeeded && App.AccNet()->IsConnected()) co_await App.CompleteEntryAsync(successToast);
    } else if (succeeded) {
        App.CloseAccountPanel();
        App.ShowToast(successToast);
        // Linking keeps the same account, so only a sign-in counts as a switch.
        co_await App.AfterAccountChangedAsync(!linking);
    } else if (App.UserId() != userBefore) {
        // The sign-in went through, and only its socket failed.
        co_await App.AfterAccountChangedAsync(true);
    }
}

Task<> AccountPanel::SubmitResetRequestAsync() {
    if (!CheckEmail()) co_return;
    const std::string email = FirstField();
    if (!co_await SucceedsAsync(App.AccNet()->RequestPasswordResetAsync(email), "Enviando o código...")) co_return;

    // The address must be saved before the field is emptied, because that field takes the code
    // next.
    _resetEmail = email;
    _accEmail->SetText("");
    SetMode(Mode::NewPassword);
    _accMessage.Working("Se esse e-mail tiver uma conta, o código chega em instantes.");
}

Task<> AccountPanel::SubmitResetConfirmAsync() {
    const std::string code = FirstField();
    if (!Require(Text::Length(code) == kCodeLength, "O código tem 6 dígitos.") || !CheckPassword()) co_return;
    if (!co_await SucceedsAsync(App.AccNet()->ConfirmPasswordResetAsync(_resetEmail, code, _accPass->Text())))
        co_return;

    ReopenAsSignIn();
    _accMessage.Done("Senha trocada! Entre com a senha nova.");
}

Task<bool> AccountPanel::SucceedsAsync(Task<Problem> operation, std::string working) {
    const BusyScope busy = App.HoldBusy();
    _accMessage.Working(working);
    _accPrimary->SetEnabled(false);
    const Problem problem = co_await operation;
    _accPrimary->SetEnabled(true);
    // An empty problem means success. The fallback is needed because the argument is evaluated
    // even then.
    co_return Require(!problem, problem.value_or(""));
}

}  // namespace Devaze::Game
