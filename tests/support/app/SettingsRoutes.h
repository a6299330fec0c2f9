#pragma once

#include "support/app/AppDriver.h"

/// Ways through the settings tab and the panels that it leads to. Those that open something start in the menu.
namespace Devaze::Testing::SettingsRoutes {

void OpenSettings(AppDriver& app);
void OpenAccessibility(AppDriver& app);
void OpenNotifications(AppDriver& app);
/// Until the server's state shows.
void OpenResponsible(AppDriver& app);
void OpenReport(AppDriver& app);
/// Until the programme shows.
void OpenReferral(AppDriver& app);

/// The button of the setting's row in sight: by the row's title, or its name where it has one ("Tamanho", "Chat").
Button& SettingButton(AppDriver& app, const std::string& row);
void TapSetting(AppDriver& app, const std::string& row, int times = 1);

/// From the tutorial's first step to that one, counted from 1, answering the question on the way.
void AdvanceTutorial(AppDriver& app, int step);

/// In the responsible-gaming centre. Both wait for the answer.
void ChooseLimit(AppDriver& app, std::string_view label);
void ConfirmPause(AppDriver& app);

/// From the home tab, by the play button.
void SitAtPoker(AppDriver& app);
/// In a game: shortens the session reminder's interval to a minute, and plays until it shows.
void PlayUntilReminded(AppDriver& app);

}  // namespace Devaze::Testing::SettingsRoutes
