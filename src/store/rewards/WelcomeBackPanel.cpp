/*
 * Shows a returning player's gift on three cards and claims it from the server. The constructor
 * lays out what stays the same; Show keeps the gift and opens the panel, and OnOpen fills in texts
 * and icons from it. Tick then derives the whole animation from the time since opening. Claim
 * credits what the server's reply grants, not the amounts kept in _data.
 */
#include "store/rewards/WelcomeBackPanel.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "store/StoreStyle.h"
#include "store/rewards/RewardTexts.h"
#include "ui/Formats.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/IconArt.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// These index _cards from left to right, so their order is also the order on the stage.
enum { kTicket, kXp, kChips };

constexpr float kCardY = 330;

std::string DaysLine(int daysAway) {
    if (daysAway <= 0) return "Preparamos um presente para você!";
    return "Faz " + PageStyle::Counted(daysAway, "dia", "dias") + " que você não aparece. Preparamos um presente!";
}

std::string Capitalized(std::string_view word) {
    // TakeFirst cuts the first character off word, so it has to run before word is appended:
    // "prata" gives "P" and "rata".
    const std::string initial = Text::Upper(Text::Encode(std::u32string(1, Text::TakeFirst(word))));
    return initial + std::string(word);
}

}  // namespace

WelcomeBackPanel::WelcomeBackPanel(StoreRoot& app)
    : OverlayOf(app, "WelcomeBackPanel", "BEM-VINDO DE VOLTA", Lux::GoldLight) {
    Label& headline = Place(App.T(Stage, "Name", 56, Align::Center, kWhite, FontStyle::Bold), {160, 150, 1600, 80});
    CasinoUi::WithShadow(headline).SetText("Que bom te ver de novo!");
    _days = Place(App.T(Stage, "Sub", 34, Align::Center, Lux::Muted, FontStyle::Bold), {160, 236, 1600, 50});
    // BuildXpIcon draws into a card made by this loop, so it has to come after it.
    for (int i = 0; i < Count(_cards); ++i) _cards[i] = BuildPrize(i);
    BuildXpIcon();
    _claim = PlaceCentered(App.Btn(Stage, "RESGATAR", kAmber, 48), {960, 845}, {600, 110});
    _claim->OnClick([this] { Claim(); });
    CloseButton->SetText("Depois").BringToFront();
}

WelcomeBackPanel::Prize WelcomeBackPanel::BuildPrize(int index) const {
    Image& card = Place(App.Card(Stage, "Prize" + std::to_string(index), true), {150 + 560 * index, kCardY, 500, 380});
    Image& icon = PlaceCentered(App.Img(card, "Icon", kWhite), {250, 140}, {200, 200}).SetKeepAspect();
    Label& text = Place(App.T(card, "Amount", 46, Align::Center, Lux::GoldLight, FontStyle::Bold), {20, 270, 460, 80});
    return {card, icon, text.SetWrap().SetTruncate().SetBestFit(18, 46)};
}

void WelcomeBackPanel::BuildXpIcon() const {
    Image& icon = _cards[kXp].icon;
    if (const Sprite art = IconArt::Get("xp")) {
        icon.SetSprite(art).SetSize({152, 152});
    } else {
        icon.SetSprite(App.CircleSprite()).SetColor({0.25f, 0.45f, 0.9f});
        Stretch(App.T(icon, "Value", 64, Align::Center, kWhite, FontStyle::Bold)).SetText("XP");
    }
}

void WelcomeBackPanel::Show(const WelcomeBackDto& gift) {
    // OnOpen reads _data, so the gift is stored before the panel opens.
    _data = gift;
    Open();
}

void WelcomeBackPanel::OnOpen() {
    const std::string ticket = Text::Or(_data.rewards.ticket, "prata");
    _days->SetText(DaysLine(_data.daysAway));
    _cards[kTicket].icon->SetSprite(Collection::TicketSprite(ticket));
    _cards[kTicket].text->SetText("Ingresso Sit & Go " + Capitalized(ticket));
    _cards[kXp].text->SetText(fmt::format("+{} XP", _data.rewards.xp));
    _cards[kChips].icon->SetSprite(CasinoUi::ChipIcon(5000));
    _cards[kChips].text->SetText("+" + PageStyle::Chips(_data.rewards.chips) + " fichas");

    _claim->SetEnabled(true);
    _openedAt = Clock::Unscaled();
    Sfx::Play(Sfx::Kind::Win, 0.7f);
    Tick();  // or the cards would show in place for one frame before they rise
}

void WelcomeBackPanel::Tick() {
    const auto time = static_cast<float>(Clock::Unscaled() - _openedAt);
    for (int i = 0; i < Count(_cards); ++i) {
        // Card i starts 0.18 s after the one before it and rises for 0.4 s. Card 1 at 0.38 s is
        // halfway in time: left is 0.5, risen 0.75, its scale 0.95, and 30 of the 120 units
        // remain. The last card arrives at 0.76 s. The sway of up to 6 units is multiplied by
        // risen, so it sets in gradually.
        const float left = 1 - Clamp01((time - 0.18f * i) / 0.4f);
        const float risen = 1 - left * left;
        const float y = kCardY + 120 * (1 - risen) + 6 * risen * std::sin(2 * time + i);
        Node& card = _cards[i].card;
        // The layout counts y downwards and the node's position upwards, hence the minus.
        card.SetPosition({card.Position().x, -y});
        card.SetScale(0.8f + 0.2f * risen);
    }
    _claim->SetScale(1 + 0.04f * std::sin(4 * time));
}

Task<> WelcomeBackPanel::Claim() {
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    _claim->SetEnabled(false);
    const auto reply = co_await call.Ask(call->ClaimWelcomeBackAsync(), "Falha ao resgatar o bem-vindo de volta: ");
    // Without a reply the panel stays open for another try; a refusal closes it, as a success
    // does.
    if (!reply) {
        _claim->SetEnabled(true);
        co_return App.ShowToast(RewardTexts::kClaimFailed);
    }

    if (reply->ok) {
        App.AddChips(reply->granted.chips);
        PlayFanfare();
        App.ShowToast(fmt::format("Bem-vindo de volta! +{} fichas, +{} XP e 1 ingresso",
                                  PageStyle::Chips(reply->granted.chips), reply->granted.xp));
        App.ExtrasChanged();
    } else {
        App.ShowToast(Text::Or(reply->error, RewardTexts::kClaimRefused));
    }
    Close();
}

}  // namespace Devaze::Game
