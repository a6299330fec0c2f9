/*
 * Lays out the season pass tab and fills it with what the store root hands over. The pass, the
 * price and the missions come in by separate calls; ShowPass and SetStore each record their share
 * of the premium button's state and redraw it through ShowPremiumButton. ShowMissions turns the
 * milliseconds that remain into moments on the frame clock, and Tick counts down to them and asks
 * for a reload when the first one is reached. An account reset takes the page back to its blank
 * state through Clear.
 */
#include "store/pass/PassPage.h"

#include <limits>

#include "platform/core/Clock.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

constexpr float XpBarW = 640;
constexpr Color kXpFill{0.95f, 0.76f, 0.25f};
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

PassPage::PassPage(StoreRoot& app, Node& stage)
    : Root(Stretch(stage.Add("PassPage"))),
      _app(app),
      _trackCard(Place(app.Card(Root, "TrackCard"), {80, 250, 1760, 400})),
      _track(app, _trackCard),
      _daily(app, Root, "MISSÕES DO DIA", {80, 670, 870, 370}),
      _weekly(app, Root, "MISSÕES DA SEMANA", {970, 670, 870, 370}) {
    BuildHeader();
    BuildLevelLine();
    _status = Place(app.T(_trackCard, "Status", 34, Align::Center, kWhite.WithAlpha(0.7f)), {170, 170, 1566, 80});
    // Clear writes to the labels, the bar and the buttons, so it must come after all of them are
    // built.
    Clear();
    Root->Hide();
    _accountReset = app.AccountReset.Subscribe([this] { Clear(); });
}

void PassPage::BuildHeader() {
    Place(_app.T(Root, "Title", 56, Align::Left, PageStyle::Gold, FontStyle::Bold), {80, 148, 300, 80})
        .SetText("PASSE");
    Place(_app.T(Root, "Subtitle", 26, Align::Left, kWhite.WithAlpha(0.6f)), {280, 156, 640, 64})
        .SetWrap()
        .SetText("Suba de nível jogando e cumprindo missões para liberar os prêmios.");
    _claimAll = Place(_app.Btn(Root, "RESGATAR TUDO", kStoreBlue, 30), {940, 148, 360, 80});
    _claimAll->OnClick([this] { _app.ClaimPassAll(); });
    _premiumBtn = Place(_app.Btn(Root, "PREMIUM", PageStyle::Gold, 26), {1320, 148, 520, 80});
    _premiumBtn->OnClick([this] { _app.BuyPass(); });
}

void PassPage::BuildLevelLine() {
    _levelText =
        Place(_app.T(_trackCard, "Level", 36, Align::Left, PageStyle::Gold, FontStyle::Bold), {24, 12, 260, 48});
    _xpBar = ProgressBar(_app, _trackCard, {290, 26, XpBarW, 20});
    _xpText = Place(_app.T(_trackCard, "Xp", 26, Align::Left, kWhite.WithAlpha(0.85f)), {950, 12, 380, 48});
    Place(_app.T(_trackCard, "Hint", 22, Align::Right, kWhite.WithAlpha(0.5f)), {1300, 12, 436, 48})
        .SetText("Arraste para ver os próximos níveis");
}

void PassPage::Clear() {
    _track.Clear();
    _levelText->SetText("");
    _xpBar.Show(0, 0, kXpFill);
    _xpText->SetText("");
    _status->Show();
    SetLoading();

    _claimAll->Hide();
    // The price and the store state are kept, so the button redraws with them for the next
    // account.
    _ownsPremium = false;
    ShowPremiumButton();

    for (MissionList* list : {&_daily, &_weekly}) {
        list->Show({});
        list->Reset->SetText("");
    }
    // With -1, Tick neither counts down nor asks for missions until ShowMissions sets new times.
    _dailyAt = _weeklyAt = -1;
}

void PassPage::ShowPass(const PassDto& pass) {
    // Only Clear brings this line back, so a later SetLoading or ShowError changes its text
    // unseen.
    _status->Hide();
    _levelText->SetText("NÍVEL " + std::to_string(pass.level));
    const double xpFloor = pass.xpFloor;
    // With a floor of 1000, a next level at 1500 and 1200 XP, the bar shows 200 / 500 = 0.4. The
    // lower limit of 1 keeps the division valid when both bounds are equal.
    _xpBar.Show((pass.xp - xpFloor) / std::max(1.0, pass.xpNext - xpFloor), 10, kXpFill);
    _xpText->SetText(PageStyle::Chips(pass.xp) + " / " + PageStyle::Chips(pass.xpNext) + " XP");
    _track.Show(pass);

    _claimAll->SetText("RESGATAR TUDO (" + std::to_string(pass.ready) + ")").SetActive(pass.ready > 0);
    _ownsPremium = pass.premium;
    ShowPremiumButton();
}

void PassPage::SetLoading() {
    _status->SetText("Carregando o passe...");
}

void PassPage::ShowError() {
    _status->SetText("Não foi possível carregar o passe agora.");
}

void PassPage::SetStore(const std::string& price, bool off) {
    _premiumPrice = price;
    _storeOff = off;
    ShowPremiumButton();
}

void PassPage::ShowPremiumButton() {
    // Ownership comes before a missing store, so a player who has premium sees it as active even
    // where it can't be bought.
    if (_ownsPremium) {
        Restyle(_premiumBtn, {kSwitchOn}).SetText("PREMIUM ATIVO");
    } else if (_storeOff) {
        Restyle(_premiumBtn, {kPewter}).SetText("Premium em breve");
    } else {
        Restyle(_premiumBtn, {PageStyle::Gold, true})
            .SetColor(kInkOnGold)
            .SetText("DESBLOQUEAR PREMIUM" + (_premiumPrice.empty() ? "" : "  ·  " + _premiumPrice));
    }
}

void PassPage::ShowMissions(const MissionsDto& missions) {
    _daily.Show(missions.daily);
    _weekly.Show(missions.weekly);
    _dailyAt = Clock::Now() + std::max(0, missions.dailyResetInMs) / 1000.0;
    _weeklyAt = Clock::Now() + std::max(0, missions.weeklyResetInMs) / 1000.0;
    // A list that renews in no time would renew again the moment its reload arrived.
    const auto ahead = [](int ms) { return ms > 0 ? Clock::Now() + ms / 1000.0 : kNever; };
    // With 0 ms for the daily list and 60000 for the weekly one, this lies 60 seconds ahead. With
    // neither ahead it is infinite, and Tick asks for nothing.
    _renewsAt = std::min(ahead(missions.dailyResetInMs), ahead(missions.weeklyResetInMs));
    Tick();
}

void PassPage::Tick() {
    _track.Tick();
    // Both times are set and cleared together, so testing one is enough.
    if (_dailyAt < 0) return;

    const double now = Clock::Now();
    _daily.Reset->SetText("Renovam em " + PageStyle::Countdown(_dailyAt - now));
    _weekly.Reset->SetText("Renovam em " + PageStyle::CountdownDays(_weeklyAt - now));
    if (now >= _renewsAt) {
        // Cleared before the request, or each frame until the reply would send another one. The
        // countdown texts stand still meanwhile.
        _dailyAt = _weeklyAt = -1;
        _app.LoadMissions();
    }
}

}  // namespace Devaze::Game
