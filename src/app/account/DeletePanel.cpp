/*
 * Asks the player to type a word before deleting the account for good. Each change of the text
 * decides whether the confirm button works, and confirming sends the request to the server. A
 * failure leaves the panel open for another try, while a success hands over to the app, which
 * drops the client and hides the panel.
 */
#include "app/account/DeletePanel.h"

#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

constexpr Color kTitleRed{1, 0.5f, 0.45f};
constexpr Color kDangerRed{0.78f, 0.22f, 0.22f};

}  // namespace

DeletePanel::DeletePanel(AppRoot& app) : RootPanel(app, "DeletePanel") {
    AddTitle("EXCLUIR CONTA", 60, 70, 90, kTitleRed);
    AddParagraph("Body", 34, 0.88f, {360, 190, 1200, 280})
        .SetText(
            "Isso apaga para sempre a sua conta: fichas, nível, passe, missões e todo o histórico. Fichas e o passe "
            "premium já comprados também serão perdidos, e não dá para desfazer.\n\n"
            "Para confirmar, digite EXCLUIR abaixo.");
    // The limit of 12 leaves room around the 7 letters for stray spaces, which DeleteTextOk trims.
    _deleteInput = MakeField("Digite EXCLUIR", 500, false).SetContent(InputField::Content::Standard).SetLimit(12);
    _deleteMessage = AddStatusLine(30, {460, 610, 1000, 60});
    _deleteConfirm = Place(App.Btn(Stage, "EXCLUIR DEFINITIVAMENTE", kDangerRed, 40), {560, 690, 800, 108});
    Place(App.Btn(Stage, "Cancelar", kSlate, 38), {710, 830, 500, 100}).OnClick([this] { CloseDeletePanel(); });

    _deleteInput->Changed.Add([this](const std::string&) { RefreshDeletePanel(); });
    _deleteConfirm->OnClick([this] { ConfirmDeleteAsync(); });
}

void DeletePanel::Open() const {
    _deleteInput->SetText("");
    _deleteMessage.Clear();
    RefreshDeletePanel();
    Root->Show();
    App.OverlayOpened();
}

void DeletePanel::CloseDeletePanel() const {
    Hide();
    App.OverlayClosed();
}

bool DeletePanel::DeleteTextOk() const {
    // " excluir " passes, and "EXCLUI" does not.
    return Text::EqualsIgnoreCase(Text::Trim(_deleteInput->Text()), "EXCLUIR");
}

void DeletePanel::RefreshDeletePanel() const {
    _deleteConfirm->SetEnabled(DeleteTextOk());
    Lux::Recolor(_deleteConfirm, DeleteTextOk() ? kDangerRed : kPewter);
}

Task<> DeletePanel::ConfirmDeleteAsync() {
    const auto client = App.Client();
    // Tested before the busy state is taken, so a second press during a request does nothing.
    if (App.IsBusy() || !client) co_return;
    const BusyScope busy = App.HoldBusy();
    _deleteConfirm->SetEnabled(false);
    _deleteMessage.Working("Excluindo...");

    if (const PokerClient::Problem problem = co_await client->DeleteAccountAsync()) {
        _deleteMessage.Fail(*problem);
        // Enables the button again if the text still matches. After a success it stays disabled
        // until Open refreshes it.
        RefreshDeletePanel();
    } else {
        App.OnAccountDeleted();
    }
}

}  // namespace Devaze::Game
