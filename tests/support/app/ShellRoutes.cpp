/*
 * Takes a test through starting, signing in and leaving an account, with both the app and the
 * development server within reach. Some routes arrange the server or the shipped resources first
 * and then let the app run into them; the rest tap and type as a player would. The account forms
 * are all reached by one helper that opens the settings page and taps a button there.
 */
#include "support/app/ShellRoutes.h"

#include "devserver/web/WebDocuments.h"
#include "support/ExpectedLog.h"
#include "support/ui/TempAssets.h"

namespace Devaze::Testing::Shell {

void Configure(AppDriver& app, const std::string& resource, std::string_view text) {
    // The driver keeps the assets, so the resource outlives this call.
    app.Keep<TempAssets>().AddText(resource, text);
}

void StartWithVersion(AppDriver& app, const AppVersionDto& published) {
    // Both the build number and the published version are in place before the start, so that the
    // starting app finds them.
    Configure(app, "BuildInfo", "10");
    app.Server.Get<DevServer::WebDocuments>().Version = published;
    app.StartLinked();
}

void AcceptAge(AppDriver& app) {
    app.Tap(app.FindNamed<Button>("Check"));
    app.Tap("CONTINUAR");
}

void RevokeSession(AppDriver& app) {
    // Whatever was under way is refused too.
    AllowWarning("Falha ao");
    // Both warnings are allowed before the session is revoked, ahead of the calls that may log
    // them.
    AllowWarning("Reconexão falhou");
    app.Server.Controls.RevokeSession(app.Player().id);
    // A refused call is what makes the app notice, so one is made at once instead of waiting for
    // the next.
    app.App().RefreshAccountAsync();
    app.WaitUntil([&] { return app.App().AtEntry(); }, 10, "the session's end");
    // One more step after the entry state is reached, before the caller looks at the page.
    app.Step();
}

void WaitForHome(AppDriver& app) {
    app.WaitUntil([&] { return app.App().MenuVisible(); }, 10, "the menu");
    // The menu can be visible before its data is in, so a second more passes.
    app.Wait(1);
}

void TapInSettings(AppDriver& app, std::string_view button) {
    app.Tap("Ajustes");
    app.Wait(0.1);  // the page reads the account again
    app.Tap(button);
}

void OpenSaveForm(AppDriver& app) {
    TapInSettings(app, "Salvar progresso");
}

void OpenSignInForm(AppDriver& app) {
    TapInSettings(app, "Já tenho conta");
}

void OpenDeletion(AppDriver& app) {
    TapInSettings(app, "Excluir minha conta");
}

void LogOut(AppDriver& app) {
    TapInSettings(app, "Sair da conta");
    // The first tap only arms the button, whose text then asks for a second.
    app.Tap("Toque de novo");
}

void FillForm(AppDriver& app, std::string_view email, std::string_view password, std::string_view repeated) {
    app.Type("E-mail", email);
    app.Type("Senha (mínimo 8 caracteres)", password);
    // An empty repetition leaves that field untouched, which suits a form without one.
    if (!repeated.empty()) app.Type("Repita a senha", repeated);
}

void AskForResetCode(AppDriver& app, std::string_view email) {
    app.Type("E-mail", email);
    app.Tap("Esqueci minha senha");
    app.Tap("Enviar código");
    app.WaitFor("SENHA NOVA");
}

}  // namespace Devaze::Testing::Shell
