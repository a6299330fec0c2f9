/*
 * Builds the table and the screens, then drives them from the process's events: frame ticks,
 * focus, pause and changes to the collection. StartAsync either stops at the age gate or counts
 * the start and connects. From then on each tick pumps the current client before it updates the
 * screens, and the notices that the server sends become toasts, celebrations and reloads of the
 * data they touch.
 */
#include "app/AppRoot.h"

#include <fmt/core.h>

#include "app/account/AccountPanel.h"
#include "app/account/AgeGate.h"
#include "app/account/DeletePanel.h"
#include "app/account/EntryPage.h"
#include "app/connect/ConnectPanel.h"
#include "app/connect/Splash.h"
#include "app/referral/ReferralPanel.h"
#include "app/reminders/LocalNotifier.h"
#include "app/reminders/RewardSnapshot.h"
#include "app/responsible/SessionReminder.h"
#include "app/settings/SettingsPage.h"
#include "app/update/UpdateGate.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/host/Frame.h"
#include "store/offers/PurchaseCelebration.h"
#include "store/rewards/AlbumPanel.h"
#include "table/HandRankingsPanel.h"
#include "table/TableScene.h"
#include "ui/Formats.h"
#include "ui/catalog/Collection.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// The codes run from 100 to 104 in this order, so a new one belongs at the end.
enum NoticeCode { kPurchaseDelivered = 100, kSeasonAvatar, kSeasonResult, kGiftFromFriend, kNewSticker };

}  // namespace

AppRoot::AppRoot() {
    Sfx::Enable();
    BuildTable();
    BuildUi();

    // Subscribed last, because the handlers use the screens built above.
    _processEvents += Collection::Changed.Subscribe([this] { OnCollectionChanged(); });
    _processEvents += Frame::Ticked().Subscribe([this] { Tick(); });
    _processEvents += Lifecycle::FocusChanged().Subscribe([this](bool focused) { OnFocus(focused); });
    _processEvents += Lifecycle::PauseChanged().Subscribe([this](bool paused) { OnPause(paused); });
}

AppRoot::~AppRoot() {
    // Waiting flows and the widgets' handlers point at the members.
    Tasks::EndAll();
    _table.reset();
    DestroyUi();
}

void AppRoot::BuildTable() {
    _table = std::make_unique<TableScene>(*this);
    _table->LeaveRequested.Add([this] { OnLeaveRequested(); });
    _table->RankingsRequested.Add([this] { OpenRankings(); });
    _table->PlayerTapped.Add(std::bind_front(&AppRoot::OnTablePlayerTapped, this));
}

// From back to front.
void AppRoot::BuildUi() {
    _splash = std::make_unique<Splash>(*this);
    BuildMenu(CanvasRoot());
    BuildCasino(CanvasRoot());
    BuildLoading(CanvasRoot());
    _connectPanel = std::make_unique<ConnectPanel>(*this, [this] { OnConnectBack(); });
    _entryPanel = std::make_unique<EntryPage>(*this);
    _accountPanel = std::make_unique<AccountPanel>(*this);
    _referralPanel = std::make_unique<ReferralPanel>(*this);
    _agePanel = std::make_unique<AgeGate>(*this);
    _deletePanel = std::make_unique<DeletePanel>(*this);
    // Must precede BuildPanelsConta, which needs the overlays.
    BuildExtraPanels();
    BuildPanelsConta();
}

// Until the age is accepted there is no connection, and the start is not counted.
Task<> AppRoot::StartAsync() {
    if (!AgeGate::AgeAccepted()) {
        _splash->Hide();
        _agePanel->ShowAgeGate();
        co_return;
    }
    OnAppStartConta();
    co_await ConnectAsync();
}

void AppRoot::Tick() {
    // The local copy keeps the client alive until Pump returns, even if `_net` is reset meanwhile.
    if (const auto client = _net) client->Pump();  // a handler may drop it
    TickKit();
    TickColecao();
    TickConta();
    TickLobby();
    TickOfertas();
    if (_menuVisible) TickMenu();
}

void AppRoot::OnFocus(bool focused) {
    OnFocusConta(focused);
    // Losing focus counts as a pause and gaining it as a resume. This comes before the connection
    // test, so that a client that is not connected hears of it too.
    OnPause(!focused);
    if (!focused || !IsConnected()) return;

    // The watch is on while a purchase may still arrive, so coming back to the app reads the
    // balance again.
    if (_storeWatchUntil > 0) RefreshHomeAsync();
    if (_tab == TabPass) LoadPass();
    // Not forced, so quick switches between apps ask at most once in the waiting period.
    CheckWelcomeBack(false);
}

void AppRoot::OnPause(bool paused) {
    if (!_net) return;
    if (paused) {
        _net->NotePause();
    } else {
        _net->ResumeAsync(0);
    }
}

void AppRoot::OnNotice(int code, const NoticeDto& notice) {
    // The sound and the toast that most of the notices share. A purchase has its own celebration
    // instead.
    const auto announce = [this](std::string_view toast, float volume = 1) {
        Sfx::Play(Sfx::Kind::Win, volume);
        ShowToast(toast);
    };
    const std::string chips = PageStyle::Chips(notice.chips);
    const bool isPass = notice.kind == "pass";

    switch (code) {
        case kPurchaseDelivered:
            // The purchase has arrived, so OnFocus need not refresh for it any more.
            _storeWatchUntil = 0;
            _celebration->Show(notice.chips, isPass);
            RefreshHomeAsync();
            // The pass page is read again only if it is open.
            if (isPass && _tab == TabPass) LoadPass();
            break;
        case kSeasonAvatar:
            announce("Avatar da temporada liberado! Escolha em Perfil › Avatares.");
            LoadItems();
            break;
        case kSeasonResult:
            announce(
                fmt::format("Temporada {}: você ficou em {}º e ganhou {} fichas!", notice.season, notice.rank, chips));
            RefreshHomeAsync();
            break;
        case kGiftFromFriend:
            announce(Text::Or(notice.fromName, "Um amigo") + " te deu um presente: " + chips + " fichas!");
            RefreshHomeAsync();
            break;
        case kNewSticker:
            // Marks the album as having something new before the panel reloads.
            Collection::SetAlbumNew(true);
            announce("Nova figurinha: " + Text::Or(notice.stickerName, "figurinha") + "! Veja no Álbum.", 0.8f);
            _albumPanel->Reload();
            break;
        // Unknown codes are ignored, so a server may send kinds that this app does not know.
        default: break;
    }
}

void AppRoot::OpenRankings() {
    _rankingsPanel->Open();
}

void AppRoot::OpenLegal(std::string_view page) {
    Device::Current().OpenUrl(fmt::format("{}/{}", Endpoint.LegalUrl(), page));
}

// Reads through the pointers with no null test, so all six panels must have been built.
bool AppRoot::ShellPanelShown() const {
    const std::initializer_list<const RootPanel*> panels{_splash.get(),   _connectPanel.get(), _accountPanel.get(),
                                                         _agePanel.get(), _deletePanel.get(),  _referralPanel.get()};
    return std::ranges::any_of(panels, &RootPanel::IsShown);
}

bool AppRoot::RefusesBack(const Overlay& overlay) const {
    // The address is compared first, so the gate is asked only about itself, and every other
    // overlay may close.
    return &overlay == _updateGate && _updateGate->IsForced();
}

}  // namespace Devaze::Game
