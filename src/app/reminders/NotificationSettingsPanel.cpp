/*
 * Lets the player choose reminders and grant the permission they need. The rows read and write
 * NotifyPrefs through callbacks, so the panel holds no copy of the switches. Turning a kind on and
 * pressing the button both lead to Ask, which waits for the answer and then redraws the permission
 * card.
 */
#include "app/reminders/NotificationSettingsPanel.h"

#include "app/reminders/LocalNotifier.h"
#include "app/responsible/ContaUi.h"

namespace Devaze::Game {
namespace {

// Five rows end at 130 + 4 * 108 + 98 = 660, just above the card at 680; a sixth would run into
// it.
constexpr SettingRows::Layout kRows{.first{360, 130, 1200, 98},
                                    .step = 108,
                                    .title{{28, 8, 880, 48}, 34},
                                    .subtitle{{28, 58, 900, 40}, 24},
                                    .button{{960, 9, 210, 80}, 28}};

}  // namespace

NotificationSettingsPanel::NotificationSettingsPanel(UiKit& app)
    : OverlayOf(app, "NotificationSettingsPanel", "NOTIFICAÇÕES", Lux::GoldLight), _rows(app, Stage, kRows) {
    for (const NotifyKind kind : NotifyPrefs::All) {
        _rows.AddRow(
            NotifyPrefs::Title(kind), NotifyPrefs::Sub(kind),
            Choice::Switch([kind] { return NotifyPrefs::Get(kind); }, [this, kind](bool on) { Switch(kind, on); }),
            NotifyPrefs::Id(kind));
    }

    Image& card = Place(App.Card(Stage, "Permissao"), {360, 680, 1200, 210});
    _permission = Place(App.T(card, "Title", 32, Align::Left, kWhite), {28, 14, 760, 90}).SetWrap();
    Place(App.T(card, "Sub", 24, Align::UpperLeft, kWhite.WithAlpha(0.55f)), {28, 108, 1140, 90})
        .SetWrap()
        .SetText(
            "Os lembretes saem só quando você fecha o app, e nunca entre 23h e 8h. Se negar a permissão, ative depois "
            "nos ajustes do Android.");
    _ask = Place(App.Btn(card, "PERMITIR", kAmber, 30), {830, 20, 340, 84}).OnClick([this] { Ask(); });
}

void NotificationSettingsPanel::OnOpen() {
    _rows.Refresh();
    // Read again at each opening, since the permission can be changed in Android's settings
    // meanwhile.
    RefreshPermission();
}

void NotificationSettingsPanel::Switch(NotifyKind kind, bool on) {
    // Saved before asking, so the choice stands even if the permission is refused. Turning a kind
    // off asks nothing.
    NotifyPrefs::Set(kind, on);
    if (on) Ask();
}

Task<> NotificationSettingsPanel::Ask() {
    // With the permission already granted this returns true without a prompt, so further switches
    // do not bother the player.
    if (!co_await LocalNotifier::RequestPermission()) {
        App.ShowToast("Sem permissão: ative as notificações do Pindorel nos ajustes do Android.");
    }
    RefreshPermission();
}

void NotificationSettingsPanel::RefreshPermission() {
    const bool granted = LocalNotifier::HasPermission();
    _permission->SetText(granted ? "Permissão do Android: concedida" : "Permissão do Android: pendente");
    _permission->SetColor(granted ? Lux::Mint : ContaUi::kCaution);
    _ask->SetActive(!granted);
}

}  // namespace Devaze::Game
