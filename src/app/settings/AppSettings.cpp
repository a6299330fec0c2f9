#include "app/AppRoot.h"
#include "app/settings/SettingsPage.h"
#include "app/settings/TutorialPanel.h"

namespace Devaze::Game {

Node& AppRoot::BuildSettingsPage(Node& stage) {
    _settingsPage = std::make_unique<SettingsPage>(*this, stage);
    return _settingsPage->Root;
}

void AppRoot::TickSettings() {
    _settingsPage->Tick();
}

void AppRoot::OpenTutorial() {
    _tutorialPanel->Open();
}

// Empty slot.
void AppRoot::OnSettingsShown() {}
void AppRoot::OpenReferralPanel() {}
void AppRoot::BuildPanelsConta() {}
void AppRoot::TickConta() {}
void AppRoot::OnFocusConta(bool) {}
void AppRoot::OnHomeShownConta() {}

}  // namespace Devaze::Game
