/*
 * Builds the screen that explains a missing connection and offers ways out of it. The constructor
 * lays out the texts, the address field and the buttons once; Show then fills them in and hides
 * the field and its button when the server is locked. A typed address passes through
 * ServerEndpoint::RememberHost on its way to App.ConnectAsync.
 */
#include "app/connect/ConnectPanel.h"

#include "platform/core/Text.h"
#include "ui/kit/ExtraInput.h"

namespace Devaze::Game {

ConnectPanel::ConnectPanel(AppRoot& app, std::function<void()> back) : RootPanel(app, "ConnectPanel") {
    _connectMessage = Place(App.T(Stage, "Message", 50, Align::Center, kWhite, FontStyle::Bold), {0, 90, StageW, 90});
    _connectHint = AddParagraph("Hint", 28, 0.6f, {360, 190, 1200, 330}).SetAlign(Align::Center);
    _hostInput = ExtraInput::Make(App, Stage, "192.168.0.10", {560, 550, 800, 110}, 0,
                                  {.textSize = 48, .hintSize = 48, .align = Align::Center})
                     .SetContent(InputField::Content::Standard);

    _hostConnectButton = Place(App.Btn(Stage, "Conectar", kGreen, 44), {560, 700, 390, 110});
    _hostConnectButton->OnClick([this] { OnConnectClicked(); });
    Place(App.Btn(Stage, "Procurar de novo", kBlue, 34), {970, 700, 390, 110}).OnClick([this] { App.ConnectAsync(); });
    Place(App.Btn(Stage, "Voltar", kSlate, 36), {710, 850, 500, 100}).OnClick(std::move(back));
}

void ConnectPanel::Show(const std::string& host, std::string_view reason,
                        const std::vector<std::string>& diagnostics) const {
    const bool locked = ServerEndpoint::ServerLocked();
    // Findings "a" and "b" become "a", "b" and an empty line ahead of the advice; with none, the
    // advice starts at once. They are joined in either case but used only when unlocked.
    const std::string findings = diagnostics.empty() ? "" : Text::Join(diagnostics, "\n") + "\n\n";

    _connectMessage->SetText(reason);
    _connectHint->SetText(locked ? "Confira a sua conexão com a internet e tente de novo."
                                 : findings + "Se souber o IP do computador, digite abaixo.");
    _hostInput->SetText(locked ? "" : host).SetActive(!locked);
    _hostConnectButton->SetActive(!locked);
    Root->Show();
}

void ConnectPanel::OnConnectClicked() const {
    const std::string host = Text::Trim(_hostInput->Text());
    // A blank field leaves the stored host as it was and starts no attempt.
    if (host.empty()) return;
    // Stored before connecting, because CurrentHost and Candidates read the typed host from the
    // preferences.
    ServerEndpoint::RememberHost(host);
    App.ConnectAsync();
}

}  // namespace Devaze::Game
