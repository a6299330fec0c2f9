/*
 * One panel for signing in, creating or saving an account, and resetting a password. The mode
 * picks the step, and `_accLink` tells signing up from signing in within the form. Each change of
 * step goes through SetMode, which clears the secrets and the message and has ApplyAccountMode set
 * texts, fields and buttons afresh. The same widgets serve every step, so the first field holds an
 * e-mail in some and the code in another, and `_resetEmail` carries the address between them.
 */
#include "app/account/AccountPanel.h"

#include "net/SocialSignIn.h"

namespace Devaze::Game {
namespace {

constexpr Color kGoogleBlue{0.26f, 0.52f, 0.96f};
constexpr Color kAppleGrey{0.14f, 0.14f, 0.17f};

}  // namespace

AccountPanel::AccountPanel(AppRoot& app) : RootPanel(app, "AccountPanel") {
    _accTitle = AddTitle("", 56, 40, 76);
    _accHint = AddParagraph("Hint", 28, 0.65f, {460, 120, 1000, 92});
    _accEmail = MakeField("", 226, false);
    _accPass = MakeField("", 336, true);
    _accConfirm = MakeField("", 446, true);
    _accMessage = AddStatusLine(30, {460, 548, 1000, 60});

    _accPrimary = Place(App.Btn(Stage, "Salvar", kGreen, 46), {560, 620, 800, 108});
    // Not placed here, because its position depends on the mode.
    _accForgot = App.Btn(Stage, "Esqueci minha senha", kSlate, 30);
    _accOr = Place(App.T(Stage, "Or", 30, Align::Center, kWhite.WithAlpha(0.45f)), {0, 744, StageW, 40}).SetText("ou");
    _accGoogle = Place(App.Btn(Stage, "Google", kGoogleBlue, 32), {560, 796, 390, 100});
    _accApple = Place(App.Btn(Stage, "Apple", kAppleGrey, 32), {970, 796, 390, 100});
    _accBack = Place(App.Btn(Stage, "Voltar", kSlate, 34), {400, 928, 560, 100});
    _accSwitch = Place(App.Btn(Stage, "Já tenho conta", kBlue, 34), {980, 928, 540, 100});

    // Presses are dropped while an operation runs or while there is no client, as during a
    // connection attempt. The actions can therefore count on AccNet at their start.
    const auto whenIdle = [this](Button& button, std::function<void()> action) {
        button.OnClick([this, action = std::move(action)] {
            if (!App.IsBusy() && App.AccNet()) action();
        });
    };
    whenIdle(_accPrimary, [this] { SubmitAccountAsync(); });
    whenIdle(_accForgot, [this] { OnAccountForgot(); });
    whenIdle(_accGoogle, [this] { SocialAsync(SocialSignIn::Google); });
    whenIdle(_accApple, [this] { SocialAsync(SocialSignIn::Apple); });
    whenIdle(_accBack, [this] { OnAccountBack(); });
    whenIdle(_accSwitch, [this] { OnAccountSwitch(); });
}

void AccountPanel::Open(bool link, bool welcome) {
    // Both flags are set before SetMode, which picks the texts and buttons by them.
    _accLink = link;
    _accWelcome = welcome;
    SetMode(Mode::Form);
    // SetMode leaves this field alone, so an address from the last visit is removed here.
    _accEmail->SetText("");
    Root->Show();
}

// The first field is the caller's to fill.
void AccountPanel::SetMode(Mode mode) {
    // Stored first, since ApplyAccountMode reads the mode from the member.
    _accMode = mode;
    _accPass->SetText("");
    _accConfirm->SetText("");
    _accMessage.Clear();
    ApplyAccountMode();
}

void AccountPanel::ApplyAccountMode() const {
    const bool form = _accMode == Mode::Form;
    const bool renewing = _accMode == Mode::NewPassword;

    const Texts texts = TextsOfMode();
    _accTitle->SetText(texts.title);
    _accHint->SetText(texts.hint);
    _accPrimary->SetText(texts.primary);

    // The first field takes the code while a password is renewed, and an e-mail in the other
    // modes.
    _accEmail->SetContent(renewing ? InputField::Content::Digits : InputField::Content::Email);
    _accEmail->SetLimit(renewing ? kCodeLength : 0).Placeholder().SetText(renewing ? "Código de 6 dígitos" : "E-mail");
    _accPass->SetActive(form || renewing);
    _accPass->Placeholder().SetText(renewing ? "Nova senha (mínimo 8 caracteres)" : "Senha (mínimo 8 caracteres)");
    // A password is typed twice only when it is being created, not when signing in.
    _accConfirm->SetActive(renewing || (form && _accLink));
    _accConfirm->Placeholder().SetText(renewing ? "Repita a nova senha" : "Repita a senha");

    _accForgot->SetActive(renewing || (form && !_accLink));
    _accForgot->SetText(renewing ? "Pedir outro código" : "Esqueci minha senha");
    // When signing in, the repeat field is hidden and the button takes its place, at 454 against
    // the field's 446. When renewing, that field is in use, so the button moves to 756, below the
    // main button, which ends at 620 + 108 = 728. The social buttons are hidden then, so the space
    // is free.
    Place(*_accForgot, {660, renewing ? 756.f : 454.f, 600, 76});

    SetSocialButton(_accGoogle, SocialSignIn::Google, "Google");
    SetSocialButton(_accApple, SocialSignIn::Apple, "Apple");
    // Read after both buttons are set, so that "ou" does not stand alone when neither is offered.
    _accOr->SetActive(_accGoogle->IsActive() || _accApple->IsActive());

    const bool guest = App.Account() && App.Account()->IsGuest();
    // Left out for a player who already has a full account, unless the panel was opened as a
    // welcome.
    _accSwitch->SetActive(form && (guest || _accWelcome || App.AtEntry()));
    _accSwitch->SetText(_accLink ? "Já tenho conta" : "Criar conta");
    _accBack->SetText(form && _accWelcome ? "Jogar como convidado" : "Voltar");
}

// The two reset steps come first, because their texts do not depend on `_accLink`. The rest splits
// signing in from signing up.
AccountPanel::Texts AccountPanel::TextsOfMode() const {
    if (_accMode == Mode::AskCode) {
        return {
            "ESQUECI MINHA SENHA",
            "Digite o e-mail da sua conta. Enviamos para ele um código de 6 dígitos para você criar uma senha nova.",
            "Enviar código"};
    }
    if (_accMode == Mode::NewPassword) {
        return {"SENHA NOVA",
                "Enviamos um código para " + _resetEmail +
                    ". Digite o código e escolha a senha nova. Ele vale por 15 minutos (olhe também o spam).",
                "Trocar a senha"};
    }
    if (!_accLink) {
        std::string hint = "Entre com o e-mail e a senha da sua conta.";
        // At the entry page nobody is signed in, so there is no guest to warn about.
        if (!App.AtEntry()) {
            hint +=
                " Atenção: este aparelho deixa de usar o convidado atual (as fichas dele ficam na conta de convidado).";
        }
        return {"ENTRAR NA CONTA", hint, "Entrar"};
    }
    if (App.AtEntry()) {
        return {
            "CRIAR CONTA",
            "Crie um e-mail e uma senha. Suas fichas e seu perfil ficam guardados e você entra em qualquer aparelho.",
            "Criar conta"};
    }
    return {
        _accWelcome ? "CRIAR CONTA" : "SALVAR PROGRESSO",
        "Crie um e-mail e uma senha para guardar suas fichas e seu perfil. Com eles você entra em qualquer aparelho.",
        _accWelcome ? "Criar conta" : "Salvar"};
}

void AccountPanel::SetSocialButton(Button& button, const std::string& provider, const std::string& name) const {
    // Offered only on the form, with a signed-in player and a provider that is available here.
    button.SetActive(_accMode == Mode::Form && !App.AtEntry() && SocialSignIn::IsAvailable(provider));
    button.SetText((_accLink ? "Ligar conta " : "Entrar com ") + name);
}

void AccountPanel::OnAccountSwitch() {
    // The e-mail already typed survives the switch, while both passwords are cleared.
    _accLink = !_accLink;
    SetMode(Mode::Form);
}

void AccountPanel::OnAccountForgot() {
    // The reset is a remote procedure, which needs a session.
    if (App.AtEntry()) {
        _accMessage.Working(
            "Para trocar a senha: volte, entre como convidado e use Ajustes › Conta › Esqueci minha senha.");
        return;
    }
    // Only the form's first field holds an e-mail. When another code is asked for, the field holds
    // the old code, so the stored address is kept.
    if (_accMode == Mode::Form) _resetEmail = FirstField();
    SetMode(Mode::AskCode);
    _accEmail->SetText(_resetEmail);
}

void AccountPanel::OnAccountBack() {
    if (_accMode == Mode::Form) {
        App.CloseAccountPanel();
    } else {
        // Both reset steps go back to the form, not to each other.
        ReopenAsSignIn();
    }
}

void AccountPanel::ReopenAsSignIn() {
    _accLink = false;
    SetMode(Mode::Form);
    // Puts the address back, replacing a code that may be in the field.
    _accEmail->SetText(_resetEmail);
}

}  // namespace Devaze::Game
