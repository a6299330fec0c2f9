#pragma once

#include "net/records/AccountRecords.h"
#include "support/app/AppDriver.h"

/// Ways through the age gate, the entry page and the account's panels.
namespace Devaze::Testing::Shell {

inline constexpr const char* kEntryQuestion = "Como você quer entrar?";

/// Ships a text resource for as long as the driver lives.
void Configure(AppDriver& app, const std::string& resource, std::string_view text);
/// Restarts as build 10 against a web host that publishes this version, and lets the start end.
void StartWithVersion(AppDriver& app, const AppVersionDto& published);

void AcceptAge(AppDriver& app);
/// The server refuses the player's next call, which ends the session.
void RevokeSession(AppDriver& app);
/// Until the menu shows with the player's data.
void WaitForHome(AppDriver& app);

// These start in the menu, and go through the settings page.
void TapInSettings(AppDriver& app, std::string_view button);
void OpenSaveForm(AppDriver& app);
void OpenSignInForm(AppDriver& app);
void OpenDeletion(AppDriver& app);
void LogOut(AppDriver& app);

/// Types into the account panel's form; the repetition only when one is given.
void FillForm(AppDriver& app, std::string_view email, std::string_view password, std::string_view repeated = {});
/// From the sign-in form to the one that takes the code and a new password.
void AskForResetCode(AppDriver& app, std::string_view email);

}  // namespace Devaze::Testing::Shell
