/*
 * Creates the app's overlays and keeps a plain pointer to each, through which the rest of AppRoot
 * opens or fills them. It runs inside BuildUi, before the constructor subscribes to frame ticks,
 * so the code that runs on a tick can use these pointers without testing them for null. Panels
 * that lead to other screens get callbacks instead of pointers.
 */
#include "app/AppRoot.h"
#include "app/reminders/NotificationSettingsPanel.h"
#include "app/responsible/ReportProblemPanel.h"
#include "app/responsible/ResponsiblePanel.h"
#include "app/responsible/SessionReminderPanel.h"
#include "app/settings/AccessibilityPanel.h"
#include "app/settings/TutorialPanel.h"
#include "app/update/UpdateGate.h"
#include "cardgames/TrucoOptionsPanel.h"
#include "cardgames/truco/TrucoGuidePanel.h"
#include "lobby/panels/CampaignPanel.h"
#include "lobby/panels/CamposPanel.h"
#include "lobby/panels/DailyPanel.h"
#include "lobby/panels/FreerollPanel.h"
#include "lobby/panels/OmahaPanel.h"
#include "social/clubs/ClubsPanel.h"
#include "social/friends/FriendsPanel.h"
#include "social/hands/HandsPanel.h"
#include "social/profile/CosmeticShopPanel.h"
#include "store/offers/LowChipsOffer.h"
#include "store/offers/PurchaseCelebration.h"
#include "store/offers/SpecialOfferPanel.h"
#include "store/rewards/AchievementsPanel.h"
#include "store/rewards/AlbumPanel.h"
#include "store/rewards/WelcomeBackPanel.h"
#include "store/rewards/WheelPanel.h"
#include "table/HandRankingsPanel.h"

namespace Devaze::Game {

// The order is that of their ticks, and the Back key closes the last open one.
void AppRoot::BuildExtraPanels() {
    // Captures only `this`, so the copies handed to two panels stay valid after this function
    // returns.
    const auto openTutorial = [this] { OpenTutorial(); };

    _wheelPanel = &AddOverlay<WheelPanel>(*this);
    _achievementsPanel = &AddOverlay<AchievementsPanel>(*this);
    _handsPanel = &AddOverlay<HandsPanel>(*this);
    _friendsPanel = &AddOverlay<FriendsPanel>(*this);
    _freerollPanel = &AddOverlay<FreerollPanel>(*this);
    _dailyPanel = &AddOverlay<DailyPanel>(*this);
    _campaignPanel = &AddOverlay<CampaignPanel>(*this);
    _rankingsPanel = &AddOverlay<HandRankingsPanel>(*this);
    _trucoGuide = &AddOverlay<TrucoGuidePanel>(*this);
    _trucoOptions = &AddOverlay<TrucoOptionsPanel>(*this);
    _tutorialPanel = &AddOverlay<TutorialPanel>(*this);
    _accessibilityPanel = &AddOverlay<AccessibilityPanel>(*this, openTutorial, [this] { OpenRankings(); });
    _camposPanel = &AddOverlay<CamposPanel>(*this);
    _clubsPanel = &AddOverlay<ClubsPanel>(*this);
    _lowChipsOffer = &AddOverlay<LowChipsOffer>(*this);
    // OnNotice calls this one with no null test when a purchase arrives.
    _celebration = &AddOverlay<PurchaseCelebration>(*this);
    _ofertaPanel = &AddOverlay<SpecialOfferPanel>(*this);
    _omahaPanel = &AddOverlay<OmahaPanel>(*this);
    _albumPanel = &AddOverlay<AlbumPanel>(*this);
    // CheckWelcomeBack asks this panel whether it is open, both before and after its request.
    _welcomePanel = &AddOverlay<WelcomeBackPanel>(*this);
    _cosmeticShop = &AddOverlay<CosmeticShopPanel>(*this);
    _notificationsPanel = &AddOverlay<NotificationSettingsPanel>(*this);
    _reportPanel = &AddOverlay<ReportProblemPanel>(*this);
    // The callback reads `_reportPanel` when it runs, not when it is made.
    _rgPanel = &AddOverlay<ResponsiblePanel>(*this, [this] { _reportPanel->Open(); }, openTutorial);
    _reminderPanel = &AddOverlay<SessionReminderPanel>(*this, [this] { ExitToMenuFromReminder(); });
    // Added after the panels above, so if the wheel and the gate are both open, Back reaches the
    // gate first. While the gate is forced, RefusesBack turns the key down.
    _updateGate = &AddOverlay<UpdateGate>(*this);
    BuildPanelsModeracao();
}

}  // namespace Devaze::Game
