// The root's share of the settings tab and the panels that it leads to.

#include "app/AppRoot.h"
#include "app/referral/ReferralPanel.h"
#include "app/reminders/LocalNotifier.h"
#include "app/reminders/NotificationSettingsPanel.h"
#include "app/reminders/RewardSnapshot.h"
#include "app/responsible/ResponsiblePanel.h"
#include "app/responsible/SessionReminder.h"
#include "app/responsible/SessionReminderPanel.h"
#include "app/settings/AccessibilityPanel.h"
#include "app/settings/SettingsPage.h"
#include "app/settings/TutorialPanel.h"
#include "platform/core/Clock.h"

namespace Devaze::Game {
namespace {

// Holds 1 once the permission has been asked for, whatever the answer was.
constexpr const char* kPermissionAskedKey = "notif_asked";
/// A newcomer is left in peace for this many starts.
constexpr int kStartsBeforeAsking = 2;

}  // namespace

Node& AppRoot::BuildSettingsPage(Node& stage) {
    _settingsPage = std::make_unique<SettingsPage>(*this, stage);
    return _settingsPage->Root;
}

void AppRoot::OnSettingsShown() {
    _settingsPage->Show(Endpoint.CurrentHost());
    // Shows the account data at hand first, so the page isn't blank while the refresh is under
    // way.
    _settingsPage->ShowAccount(_accountInfo);
    RefreshAccountAsync();
}

void AppRoot::TickSettings() {
    _settingsPage->Tick();
}

void AppRoot::OpenTutorial() {
    _tutorialPanel->Open();
}

void AppRoot::OpenAccessibility() {
    _accessibilityPanel->Open();
}

void AppRoot::OpenNotificationSettings() {
    _notificationsPanel->Open();
}

void AppRoot::OpenResponsibleCenter() {
    OpenWithClient(*_rgPanel);
}

void AppRoot::OpenReferralPanel() {
    _referralPanel->Open();
}

void AppRoot::BuildPanelsConta() {
    _reminder = std::make_unique<SessionReminder>();
    // The panel is looked up when the reminder fires, not now, so it has to exist by then but not
    // yet at this point.
    _reminder->Due.Add([this](int minutes) { _reminderPanel->Show(minutes); });
    _snapshot = std::make_unique<RewardSnapshot>();
    // The notifier gets a function instead of a state, so each call builds the state from what the
    // snapshot holds at that moment.
    _notifier = std::make_unique<LocalNotifier>([this] { return _snapshot->BuildNotifyState(); });
}

void AppRoot::TickConta() {
    _snapshot->Follow(_rewards, Lobby());
    // Being connected with the menu hidden counts as playing. The unscaled time keeps slowed or
    // paused animations from distorting the minutes.
    _reminder->Tick(IsConnected() && !_menu->IsActive(), Clock::UnscaledDelta());
}

void AppRoot::OnFocusConta(bool focused) {
    _reminder->OnFocus(focused);
}

void AppRoot::OnHomeShownConta() {
    // With the limit at 2, the third counted start is the first that may ask.
    if (!LocalNotifier::Supported() || Prefs().GetInt(kAppOpensKey) <= kStartsBeforeAsking) return;
    // When every notification is switched off, this leaves before the mark is set, so the question
    // can still come after the player turns one on.
    if (Prefs().GetInt(kPermissionAskedKey) == 1 || !NotifyPrefs::AnyOn()) return;

    // Saved before the request, so the question isn't repeated if the app is closed while the
    // dialog is up.
    Prefs().SetInt(kPermissionAskedKey, 1);
    Prefs().Save();
    LocalNotifier::RequestPermission();
}

}  // namespace Devaze::Game
