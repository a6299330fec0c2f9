/*
 * Offers the ways into the game to a player without an account in use. Guest and Apple sign-in
 * share one path that locks the buttons, runs the chosen client method and either reports the
 * problem or completes the entry. The two e-mail options only open the account panel, which does
 * its own requests.
 */
#include "app/account/EntryPage.h"

#include "net/SocialSignIn.h"

namespace Devaze::Game {
namespace {

constexpr Color kAppleBlack{0.04f, 0.04f, 0.05f};
constexpr Color kRegisterGold{0.9f, 0.71f, 0.27f};

}  // namespace

EntryPage::EntryPage(AppRoot& app) : RootPanel(app, "EntryPanel") {
    AddTitle("BEM-VINDO", 70, 70, 96);
    AddParagraph("Hint", 36, 0.8f, {0, 170, StageW, 50}).SetAlign(Align::Center).SetText("Como você quer entrar?");

    const bool withApple = SocialSignIn::IsAvailable(SocialSignIn::Apple);
    if (withApple) {
        EntryOption(230, "Entrar com a Apple", kAppleBlack,
                    "Rápido e seguro: cria sua conta ou volta para a que você já tem.")
            .OnClick([this] { EntryAppleAsync(); });
    }
    // Three options are spread wider than four. With Apple the rows start at 230, 420, 610 and
    // 800, and the last explanation ends at 970, just above the message at 975. Without it they
    // start at 250, 470 and 690, and the text ends at 860, above 910.
    const float top = withApple ? 420 : 250;
    const float step = withApple ? 190 : 220;
    EntryOption(top, "Jogar como convidado", kGreen,
                "Comece agora. Dá para salvar o progresso com e-mail depois, em Ajustes.")
        .OnClick([this] { EntryGuestAsync(); });
    EntryOption(top + step, "Entrar com e-mail", kBlue, "Já tenho uma conta com e-mail e senha.").OnClick([this] {
        OpenEmailForm(false);
    });
    EntryOption(top + 2 * step, "Criar conta com e-mail", kRegisterGold,
                "Guarde suas fichas e jogue em qualquer aparelho.")
        .OnClick([this] { OpenEmailForm(true); });

    _entryMessage = AddStatusLine(32, withApple ? Rect{360, 975, 1200, 90} : Rect{360, 910, 1200, 110});
}

Button& EntryPage::EntryOption(float y, std::string_view label, Color color, std::string_view explanation) {
    // Kept in the list so that SetEntryButtons can lock and unlock the options together.
    Button& option = _options.emplace_back(Place(App.Btn(Stage, label, color, 46), {460, y, 1000, 120}));
    AddParagraph("Explanation", 28, 0.62f, {460, y + 126, 1000, 44}).SetAlign(Align::Center).SetText(explanation);
    return option;
}

void EntryPage::SetEntryButtons(bool enabled) const {
    for (Button& option : _options) option.SetEnabled(enabled);
}

void EntryPage::Show(std::string_view message) const {
    _entryMessage.Working(message);
    // Needed on each showing, because a successful sign-in leaves the buttons disabled.
    SetEntryButtons(true);
    Root->Show();
}

void EntryPage::OpenEmailForm(bool create) const {
    if (CanEnter()) App.OpenAccountPanel(create, false);
}

Task<> EntryPage::EntryGuestAsync() {
    return SignInAsync(&PokerClient::StartGuestAsync, "Criando seu acesso de convidado...",
                       "Você entrou como convidado. Salve o progresso com e-mail em Ajustes › Conta.");
}

Task<> EntryPage::EntryAppleAsync() {
    return SignInAsync(&PokerClient::EnterWithAppleAsync, "Abrindo o login da Apple...", "Bem-vindo!");
}

Task<> EntryPage::SignInAsync(SignIn signIn, std::string working, std::string toast) {
    if (!CanEnter()) co_return;
    BusyScope busy = App.HoldBusy();
    SetEntryButtons(false);
    _entryMessage.Working(working);
    const PokerClient::Problem problem = co_await std::invoke(signIn, App.AccNet());
    // Released by hand, so that this hold does not last through the loading of the home page.
    busy.Release();

    if (problem) {
        // Cancelling is the player's own choice, so its marker text is not shown as an error.
        _entryMessage.Fail(*problem == PokerClient::kLoginCancelled ? "" : *problem);
        SetEntryButtons(true);
    } else {
        co_await App.CompleteEntryAsync(toast);
    }
}

}  // namespace Devaze::Game
