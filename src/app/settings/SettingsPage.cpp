/*
 * Builds the settings page as two columns of cards and keeps its account card in step with the
 * session. The constructor lays everything out once; afterwards Show() brings in the server
 * address, ShowAccount() the account, and Tick() refreshes the switches and withdraws an expired
 * log-out prompt. The account card depends on _info and _logout: an empty _info means that the
 * account is still being checked, and a signed-in player has to tap twice to log out. The buttons
 * other than the switches and the account pair hand over to an AppRoot screen.
 */
#include "app/settings/SettingsPage.h"

#include <fmt/core.h>

#include "app/settings/SupportInfo.h"
#include "net/SocialSignIn.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "table/TableChat.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// Four rows fill this column down to the shortcuts card: the last starts at 240 + 3 * 120 = 600
// and ends at 712, and that card begins at 722. A fifth row would run into it.
constexpr SettingRows::Layout kRows{.first{1000, 240, 840, 112},
                                    .step = 120,
                                    .title{{30, 8, 520, 52}, 40},
                                    .subtitle{{30, 62, 540, 42}, 27},
                                    .button{{580, 15, 230, 82}, 32}};

constexpr ButtonFace kSaveProgress{"Salvar progresso", kAmber};
constexpr ButtonFace kLogOut{"Sair da conta", kBrick};
constexpr ButtonFace kLogOutArmed{"Toque de novo", {0.85f, 0.25f, 0.25f}};

// Names the platforms without reminders, so an unknown or empty platform name counts as having
// them.
bool PlatformHasReminders() {
    const std::string platform = Text::Lower(Device::Current().Facts.platform);
    return platform != "web" && platform != "ios";
}

Choice SoundChoice() {
    // The faces have to stay in the order of the levels, silence first, because the callback gets
    // a plain number.
    return {{{"DESLIGADO", kSwitchOff}, {"BAIXO", kSwitchOn}, {"MÉDIO", kSwitchOn}, {"ALTO", kSwitchOn}},
            Settings::SoundLevel,
            [](int level) {
                Settings::SetSoundLevel(level);
                Sfx::Play(Sfx::Kind::Chip);  // a sample of the new level
            }};
}

}  // namespace

// Root is declared before _rows in the class, so it already exists when _rows receives it.
SettingsPage::SettingsPage(AppRoot& app, Node& stage)
    : Root(Stretch(stage.Add("SettingsPage"))), _app(app), _rows(app, Root, kRows) {
    Root->Hide();
    Place(app.T(Root, "Title", 48, Align::Left, PageStyle::Gold), {80, 150, 400, 76}).SetText("AJUSTES");
    BuildAccount();
    BuildServer();
    BuildChat();
    BuildData();
    BuildRows();
    BuildShortcuts();
    BuildAbout();

    // Needs the widgets of BuildAccount(), so it comes after the Build calls. It puts the card
    // into its "checking" state until real information arrives.
    ShowAccount({});
    // A reset drops the old account at once, so its name and buttons don't linger while the next
    // one is checked. The handler holds this, so the page must live as long as the event can fire.
    app.AccountReset.Add([this] { ShowAccount({}); });
}

// The area is in page coordinates, while the heading's cell and whatever is placed in the card
// count from the card's own corner.
Image& SettingsPage::AddCard(std::string_view name, Rect area, std::string_view heading,
                             const SettingRows::Cell& cell) {
    Image& card = Place(_app.Card(Root, name), area);
    Place(_app.T(card, "Title", cell.fontSize, Align::Left, kWhite), cell.area).SetText(heading);
    return card;
}

void SettingsPage::BuildAccount() {
    Image& card = AddCard("Account", {80, 240, 880, 300}, "CONTA", {{30, 18, 820, 56}, 40});
    _accountStatus = Place(_app.T(card, "Status", 30, Align::UpperLeft, kWhite.WithAlpha(0.7f)), {30, 76, 820, 104});
    // Markup is on for the size tag that AccountStatus() writes, which is why the player's own
    // text has to be escaped there.
    _accountStatus->SetWrap().SetMarkup();
    _accountMain = Place(_app.Btn(card, kSaveProgress.label, kSaveProgress.color, 34), {30, 192, 400, 90});
    _accountMain->OnClick([this] { OnAccountMain(); });
    _accountOther = Place(_app.Btn(card, "Já tenho conta", kBlue, 34), {450, 192, 400, 90});
    _accountOther->OnClick([this] { OnAccountOther(); });
}

void SettingsPage::BuildServer() {
    Image& card = AddCard("Server", {80, 556, 880, 140}, "SERVIDOR", {{30, 12, 500, 56}, 40});
    _server = Place(_app.T(card, "Address", 30, Align::Left, kWhite.WithAlpha(0.65f)), {30, 70, 520, 56}).SetWrap();
    Place(_app.Btn(card, "Trocar servidor", kSlate, 30), {570, 28, 280, 84})
        .OnClick([this] { _app.OpenServerSettings(); })
        .SetActive(!ServerEndpoint::ServerLocked());
}

void SettingsPage::BuildChat() {
    Image& card = AddCard("ToggleChat", {80, 712, 880, 150}, "CHAT DA MESA", {{30, 8, 400, 50}, 36});
    Place(_app.T(card, "Sub", 22, Align::Right, kWhite.WithAlpha(0.55f)), {420, 12, 430, 42})
        .SetText("Converse com os jogadores da mesa");
    _rows.AddButton(card, {{30, 62, 400, 76}, 26},
                    {{{"Chat: DESLIGADO", kSwitchOff}, {"Chat: LIGADO", kSwitchOn}}, Settings::Chat, [this](bool on) {
                         // The change goes through TableChat with the client instead of being
                         // written straight to the setting.
                         TableChat::SetPreference(_app.Client(), on);
                     }});
}

void SettingsPage::BuildData() {
    Image& card = AddCard("Data", {80, 878, 880, 176}, "DADOS DA CONTA", {{30, 12, 820, 50}, 36});
    Place(_app.T(card, "Hint", 26, Align::Left, kWhite.WithAlpha(0.6f)), {30, 60, 820, 36})
        .SetText("Apaga a sua conta, as fichas e o progresso. Não dá para desfazer.");
    Place(_app.Btn(card, "Excluir minha conta", kBrick, 32), {30, 102, 480, 66}).OnClick([this] {
        _app.OpenDeletePanel();
    });
    Place(_app.Btn(card, "Bloqueados", kBlue, 30), {530, 102, 320, 66}).OnClick([this] { _app.OpenBlocked(); });
}

void SettingsPage::BuildRows() {
    _rows.AddRow("Som", "Volume de cartas, fichas e vitória", SoundChoice());
    _rows.AddRow("Vibração", "Vibra quando chega a sua vez", Choice::Switch(Settings::Vibration));
    _rows.AddRow("Dica de mãos", "Marca em amarelo a melhor combinação", Choice::Switch(Settings::Help));
    _rows.AddRow("Velocidade", "Ritmo das animações da mesa",
                 Choice::Steps(Settings::GameSpeed, {{"NORMAL", kBlue}, {"RÁPIDA", kSwitchOn}, {"TURBO", kAmber}}));
}

void SettingsPage::BuildShortcuts() {
    Image& card = Place(_app.Card(Root, "Access"), {1000, 722, 840, 100});
    Place(_app.T(card, "Sub", 22, Align::Left, kWhite.WithAlpha(0.75f)), {30, 4, 780, 36})
        .SetWrap()
        .SetText("Acessibilidade, tutorial, lembretes e controle de jogo");

    constexpr float kGap = 15;
    const bool hasReminders = PlatformHasReminders();
    const float count = hasReminders ? 3 : 2;
    // The buttons share the 780 left after the gaps. Three get (780 - 30) / 3 = 250 each, two get
    // (780 - 15) / 2 = 382.5, and either way the last one ends at x = 810.
    Rect area{30, 44, (780 - kGap * (count - 1)) / count, 56};
    // Captures area by reference and moves it on after each button, so the order of the calls is
    // the order on screen, and leaving out the reminders button leaves no hole.
    const auto add = [&](std::string_view label, Color color, void (AppRoot::*open)()) {
        Place(_app.Btn(card, label, color, 22), area).OnClick(std::bind_front(open, &_app));
        area.x += area.width + kGap;
    };
    add("ACESSIBILIDADE", {0.55f, 0.32f, 0.8f}, &AppRoot::OpenAccessibility);
    if (hasReminders) add("NOTIFICAÇÕES", kBlue, &AppRoot::OpenNotificationSettings);
    add("JOGO RESPONSÁVEL", {0.18f, 0.55f, 0.42f}, &AppRoot::OpenResponsibleCenter);
}

void SettingsPage::BuildAbout() {
    // Ends at 832 + 222 = 1054, level with the data card in the left column (878 + 176).
    Image& card = AddCard("About", {1000, 832, 840, 222}, "SOBRE", {{30, 10, 780, 46}, 34});
    Place(_app.T(card, "Text", 22, Align::UpperLeft, kWhite.WithAlpha(0.7f)), {30, 50, 780, 94})
        .SetWrap()
        .SetText(fmt::format("Pindorel  ·  versão {}\n"
                             "Fichas virtuais, sem valor em dinheiro. Só para maiores de 18 anos.\n"
                             "Suporte e denúncias: {}",
                             BuildSettings::kVersion, SupportInfo::SupportEmail()));
    Place(_app.Btn(card, "Termos de uso", kBlue, 28), {30, 148, 380, 70}).OnClick([this] { _app.OpenLegal("termos"); });
    Place(_app.Btn(card, "Privacidade", kBlue, 28), {430, 148, 380, 70}).OnClick([this] {
        _app.OpenLegal("privacidade");
    });
}

void SettingsPage::Show(std::string_view server) {
    _server->SetText(server);
    _rows.Refresh();
}

// Both AccountStatus() and ShowMainButton() read _info, so it is stored first. Disarming also
// precedes them: a first tap made under the previous account must not count towards logging out of
// this one.
void SettingsPage::ShowAccount(const std::optional<PokerClient::AccountInfo>& info) {
    _info = info;
    _logout.Disarm();
    _accountStatus->SetText(AccountStatus());
    ShowMainButton();

    const bool guest = info && info->IsGuest();
    // Linking Apple is offered to a signed-in player who has no Apple link yet, where that sign-in
    // is available.
    const bool apple = info && !guest && !info->HasApple && SocialSignIn::IsAvailable(SocialSignIn::Apple);
    // Guests get the way to an existing account, and the button disappears when neither offer
    // applies, which includes the time before the account is known.
    _accountOther->SetText(apple ? "Ligar conta Apple" : "Já tenho conta").SetActive(guest || apple);
}

std::string SettingsPage::AccountStatus() const {
    if (!_info) return "Verificando a conta...";

    std::string status = _info->IsGuest() ? "Você joga como convidado. Fichas, nível e perfil ficam só neste aparelho."
                                          : "Conectado como\n" + EscapeMarkup(_info->Label());
    // The ID comes from the app and not from _info, and may be empty; then the line is left out.
    if (const std::string id = _app.UserId(); !id.empty()) {
        status += "\n<size=22>ID da conta: " + EscapeMarkup(id) + "</size>";
    }
    return status;
}

// Picks the face from the current state, so it must run again whenever _info or the armed state of
// _logout changes. For a guest the armed state is ignored.
void SettingsPage::ShowMainButton() {
    _accountMain->SetActive(_info.has_value());
    if (!_info) return;

    const ButtonFace& face = _info->IsGuest() ? kSaveProgress : _logout.IsArmed() ? kLogOutArmed : kLogOut;
    Lux::Recolor(_accountMain->SetText(face.label), face.color);
}

void SettingsPage::Tick() {
    _rows.Refresh();  // the accessibility panel, opened over the page, has two of the same switches
    // Without this the button would go on asking for a second tap after the time for it had
    // passed.
    if (_logout.JustExpired()) ShowMainButton();
}

void SettingsPage::OnAccountMain() {
    if (!_info) return;
    if (_info->IsGuest()) {
        _app.OpenAccountPanel(true, false);
        return;
    }
    const bool confirmed = _logout.Confirms();
    // Runs after Confirms(), which may have changed the armed state: the first tap turns the
    // button into "Toque de novo". The answer is kept in confirmed, so the redraw can't affect it.
    ShowMainButton();
    if (confirmed) _app.Logout();
}

void SettingsPage::OnAccountOther() {
    // Tells the two offers apart by guest status alone. That is enough because ShowAccount() shows
    // a signed-in player this button only for linking Apple.
    if (!_info || _info->IsGuest()) {
        _app.OpenAccountPanel(false, false);
    } else {
        _app.LinkAppleToCurrentAccount();
    }
}

}  // namespace Devaze::Game
