/*
 * Shows the time played as a readable duration, with one button to go on and one to leave. Both
 * close the panel; leaving also runs the callback that the owner passed in.
 */
#include "app/responsible/SessionReminderPanel.h"

#include <fmt/core.h>

namespace Devaze::Game {
namespace {

std::string Duration(int minutes) {
    // 90 stays "90 min", 120 becomes "2 h" and 150 "2 h 30 min".
    if (minutes < 120) return fmt::format("{} min", minutes);
    if (minutes % 60 == 0) return fmt::format("{} h", minutes / 60);
    return fmt::format("{} h {} min", minutes / 60, minutes % 60);
}

}  // namespace

SessionReminderPanel::SessionReminderPanel(UiKit& app, std::function<void()> exitToMenu)
    : OverlayOf(app, "SessionReminderPanel", "HORA DE UMA PAUSA?", Lux::GoldLight, false) {
    Image& card = Place(App.Card(Stage, "Aviso", true), {460, 260, 1000, 560});
    _body = Place(App.T(card, "Body", 40, Align::Center, kWhite, FontStyle::Bold), {50, 40, 900, 240}).SetWrap();

    const auto close = [this] { Close(); };
    Place(App.Btn(card, "CONTINUAR", kSwitchOn, 38), {100, 320, 800, 100}).OnClick(close);
    // The panel's own close is added before the exit callback, so that the reminder doesn't stay
    // open over the menu.
    Place(App.Btn(card, "SAIR PARA O MENU", kBlue, 38), {100, 440, 800, 100})
        .OnClick(close)
        .OnClick(std::move(exitToMenu));
}

void SessionReminderPanel::Show(int minutes) {
    // An open reminder keeps its text, so a later one doesn't change the minutes under the
    // player's eyes.
    if (IsOpen()) return;
    Open();
    _body->SetText("Você está jogando há " + Duration(minutes) + ".\nQue tal descansar um pouco?");
}

}  // namespace Devaze::Game
