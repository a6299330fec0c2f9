/*
 * Drives an AppDriver through the settings tab by tapping visible Portuguese texts. Routes build
 * on one another: the report goes through the responsible-gaming panel, which goes through the
 * settings page. Each step relies on the page that the step before left open, so the order of taps
 * matters. No state is kept here.
 */
#include "support/app/SettingsRoutes.h"

#include "app/responsible/SessionReminder.h"

namespace Devaze::Testing::SettingsRoutes {

void OpenSettings(AppDriver& app) {
    app.Tap("Ajustes");
    app.WaitFor("ID da conta");
}

void OpenAccessibility(AppDriver& app) {
    OpenSettings(app);
    app.Tap("ACESSIBILIDADE");
}

void OpenNotifications(AppDriver& app) {
    OpenSettings(app);
    app.Tap("NOTIFICAÇÕES");
}

void OpenResponsible(AppDriver& app) {
    OpenSettings(app);
    app.Tap("JOGO RESPONSÁVEL");
    app.WaitFor("Limite atual");
}

void OpenReport(AppDriver& app) {
    OpenResponsible(app);
    app.Tap("RELATAR PROBLEMA");
}

void OpenReferral(AppDriver& app) {
    app.Tap("Perfil");
    app.Tap("INDICAR");
    app.WaitFor(" indicado");
}

// The reference cast throws if the row's "Choice" child is no button, so a wrong row stops the
// test here.
Button& SettingButton(AppDriver& app, const std::string& row) {
    return dynamic_cast<Button&>(*app.FindNamed("Toggle" + row).Child("Choice"));
}

void TapSetting(AppDriver& app, const std::string& row, int times) {
    // The button is looked up again for each tap, so no reference is held while the app reacts.
    for (int i = 0; i < times; ++i) app.Tap(SettingButton(app, row));
}

void AdvanceTutorial(AppDriver& app, int step) {
    // Step 3 takes two passes, and step 1 none. The question is answered before moving on, on
    // whichever step shows it.
    for (int at = 1; at < step; ++at) {
        if (app.SeesExactly("Pagar 100")) app.Tap("Pagar 100");
        app.Tap("PRÓXIMO");
    }
}

void ChooseLimit(AppDriver& app, std::string_view label) {
    app.Tap(label);
    // The tap alone proves nothing: the route goes on once the button with that label is enabled.
    app.WaitUntil([&] { return app.Find(label).IsEnabled(); }, 10, "the answer about the limit");
}

void ConfirmPause(AppDriver& app) {
    app.Type("Digite PAUSAR", "PAUSAR");
    app.Tap("CONFIRMAR PAUSA");
    app.WaitUntilGone("CONFIRMAR PAUSA");
}

void SitAtPoker(AppDriver& app) {
    app.Tap("JOGAR");
    app.WaitUntil([&] { return !app.App().IsBusy() && app.SeesExactly("Sair"); }, 10, "a seat");
}

void PlayUntilReminded(AppDriver& app) {
    SessionReminder::SetMinutes(1);
    // One second more than the interval of a minute.
    app.WaitFor("HORA DE UMA PAUSA?", 61);
}

}  // namespace Devaze::Testing::SettingsRoutes
