#include "support/app/ShellRoutes.h"

#include "devserver/web/WebDocuments.h"
#include "support/ui/TempAssets.h"

namespace Devaze::Testing::Shell {

void Configure(AppDriver& app, const std::string& resource, std::string_view text) {
    app.Keep<TempAssets>().AddText(resource, text);
}

void StartWithVersion(AppDriver& app, const AppVersionDto& published) {
    Configure(app, "BuildInfo", "10");
    app.Server.Get<DevServer::WebDocuments>().Version = published;
    app.StartLinked();
}

void AcceptAge(AppDriver& app) {
    app.Tap(app.FindNamed<Button>("Check"));
    app.Tap("CONTINUAR");
}

void WaitForHome(AppDriver& app) {
    app.WaitUntil([&] { return app.App().MenuVisible(); }, 10, "the menu");
    app.Wait(1);
}

void OpenSaveForm(AppDriver& app) {
    app.App().OpenAccountPanel(true, false);
}

void OpenSignInForm(AppDriver& app) {
    app.App().OpenAccountPanel(false, false);
}

void OpenDeletion(AppDriver& app) {
    app.App().OpenDeletePanel();
}

void LogOut(AppDriver& app) {
    app.App().Logout();
}

void FillForm(AppDriver& app, std::string_view email, std::string_view password, std::string_view repeated) {
    app.Type("E-mail", email);
    app.Type("Senha (mínimo 8 caracteres)", password);
    if (!repeated.empty()) app.Type("Repita a senha", repeated);
}

void AskForResetCode(AppDriver& app, std::string_view email) {
    app.Type("E-mail", email);
    app.Tap("Esqueci minha senha");
    app.Tap("Enviar código");
    app.WaitFor("SENHA NOVA");
}

}  // namespace Devaze::Testing::Shell
