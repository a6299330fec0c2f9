/*
 * Builds the two free-chip cards of the shop and keeps their buttons in step with the server's
 * data. `Show` turns a wait in milliseconds into a moment on the clock and sets `_waiting`; `Tick`
 * then rewrites the button's text from what is left until that moment. `Clear` puts back the
 * opening texts and ends the wait. Claims go out through the root, and the cards change when
 * `Show` brings the next data.
 */
#include "store/shop/FreeChipsCards.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "store/StoreStyle.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

constexpr int kLastDay = 6;
constexpr Color kPastDay{0.78f, 1, 0.89f};

// The title serves as the card's node name as well as its visible text.
Image& TitledCard(const UiKit& app, Node& page, std::string_view title, Rect area) {
    Image& card = Place(app.Card(page, title), area);
    Place(app.T(card, "Title", 32, Align::Left, Lux::Ink, FontStyle::Bold), {26, 12, 628, 40}).SetText(title);
    return card;
}

std::string Days(int count) {
    return PageStyle::Counted(count, "dia", "dias");
}

}  // namespace

DailyCard::DailyCard(StoreRoot& app, Node& page) : _app(app) {
    Image& card = TitledCard(app, page, "BÔNUS DIÁRIO", {80, 250, 680, 340});
    _dailyInfo = Place(app.T(card, "Info", 23, Align::Left, Lux::Muted), {26, 50, 628, 30});

    for (int i = 0; i < Count(_days); ++i) {
        Day& day = _days[i];
        // The last day is wider so that the row ends flush with the button: it begins at 26 + 86 *
        // 6 = 542 and ends at 654, as the button does with 26 + 628.
        const float width = i == kLastDay ? 112 : 80;
        const auto text = [&](std::string_view name, int size, Color color, Rect area) -> Label& {
            return Place(app.T(day.box, name, size, Align::Center, color, FontStyle::Bold), area);
        };
        day.box = Place(app.Img(card, "Day", kWhite), {26 + 86 * i, 88, width, 132});
        day.label = text("Label", 21, Lux::Muted, {0, 10, width, 28});
        day.reward = text("Reward", 29, Lux::GoldLight, {2, 50, width - 4, 40}).SetWrap().SetBestFit(16, 26);
        day.state = text("State", 21, Lux::Mint, {0, 94, width, 28});
    }

    _dailyBtn = Place(app.Btn(card, "RESGATAR", kAmber, 30), {26, 246, 628, 70}).OnClick([&app] { app.ClaimDaily(); });
    Clear();
}

// The old `_dailyAt` may stay: `Tick` does not read it while `_waiting` is off, and `Show` sets it
// anew.
void DailyCard::Clear() {
    StyleDays(-1);
    for (const Day& day : _days) day.reward->SetText("");
    _dailyInfo->SetText("Volte todo dia: a sequência de 7 dias aumenta o prêmio.");
    Restyle(_dailyBtn, {kAmber, true}).SetText("RESGATAR");
    _waiting = false;
}

// With `today` at 2, the first two days are marked "pego", the third reads "Hoje" and the others
// lie ahead. The test for today comes before the one for the last day, so the seventh day gets the
// ready look once its turn comes.
void DailyCard::StyleDays(int today) {
    for (int i = 0; i < Count(_days); ++i) {
        const Day& day = _days[i];
        const auto paint = [&](Lux::Box box, Color label, Color reward) {
            day.box->SetSprite(Lux::BoxSprite(box));
            day.label->SetColor(label);
            day.reward->SetColor(reward);
        };
        if (i < today) {
            paint(Lux::Box::Claimed, kPastDay, kWhite);
        } else if (i == today) {
            paint(Lux::Box::ReadyPremium, Lux::GoldLight, Lux::GoldLight);
        } else if (i == kLastDay) {
            paint(Lux::Box::FutureGold, Lux::Muted, Lux::GoldLight);
        } else {
            paint(Lux::Box::Future, Lux::Muted, kShopText);
        }
        day.label->SetText(i == today ? "Hoje" : "Dia " + std::to_string(i + 1));
        day.state->SetText(i < today ? "pego" : "");
    }
}

void DailyCard::Show(const DailyDto& daily) {
    StyleDays(daily.rewardIndex);
    for (int i = 0; i < Count(_days); ++i) {
        // A list shorter than seven days shows 0 for the rest.
        const int* reward = ItemAt(daily.rewards, i);
        _days[i].reward->SetText(Chips(reward ? *reward : 0));
    }
    _dailyInfo->SetText(StreakText(daily));

    if (daily.canClaim) {
        Restyle(_dailyBtn, {kAmber, true, 32}).SetText("RESGATAR +" + Chips(daily.reward));
    } else {
        // No text is set here, because the `Tick` below writes the countdown before the method
        // returns.
        Restyle(_dailyBtn, {kPewter, false, 28});
    }
    _waiting = !daily.canClaim;
    // A wait of no time would end at once, and so would the one that its refresh brings.
    _dailyAt = daily.nextInMs > 0 ? Clock::Now() + daily.nextInMs / 1000.0 : -1;
    Tick();
}

void DailyCard::Tick() {
    if (!_waiting) return;
    _dailyBtn->SetText("Próximo em " + PageStyle::Countdown(_dailyAt - Clock::Now()));
    if (_dailyAt > 0 && Clock::Now() >= _dailyAt) {
        // Reset before the request, so that the following frames don't ask again while the answer
        // is on its way. The next `Show` sets a new moment.
        _dailyAt = -1;
        _app.RefreshRewards();
    }
}

// The first fitting line wins: a milestone that can be claimed today, then a forgiven miss, then
// the next milestone with the days left to it, then the bare streak.
std::string DailyCard::StreakText(const DailyDto& daily) {
    if (const auto& today = daily.milestone; today && today->day > 0 && daily.canClaim) {
        return fmt::format("Hoje tem marco do dia {}: +{} a mais!", today->day, Chips(today->chips));
    }
    std::string streak = daily.streak > 0 ? "Sequência: " + Days(daily.streak) : "Comece a sua sequência hoje";
    if (daily.forgiving) return streak + " · falha perdoada";
    if (const auto& next = daily.nextMilestone; next && next->day > 0 && next->daysLeft > 0) {
        return fmt::format("{} · marco do dia {} em {}", streak, next->day, Days(next->daysLeft));
    }
    return streak;
}

RescueCard::RescueCard(StoreRoot& app, Node& page) {
    Image& card = TitledCard(app, page, "FICHAS DE SOCORRO", {80, 612, 680, 190});
    _rescueInfo = Place(app.T(card, "Info", 23, Align::UpperLeft, Lux::Muted), {26, 52, 628, 56}).SetWrap();
    _rescueBtn = Place(app.Btn(card, "PEDIR", kStoreBlue, 26), {26, 110, 628, 62});
    _rescueBtn->OnClick([&app] { app.ClaimRescue(); });
}

void RescueCard::Clear() {
    _rescueInfo->SetText("");
    Restyle(_rescueBtn, {kStoreBlue, true}).SetText("PEDIR");
    _waiting = false;
}

// There are three states: claimable, still rich enough, and eligible but waiting. The third first
// gets the text of the second, which `Tick` replaces at once with the countdown.
void RescueCard::Show(const RescueDto& rescue) {
    const std::string amount = Chips(rescue.amount);
    _rescueInfo->SetText("Ficou com poucas fichas? Quem tem menos de 1.000 recebe +" + amount + " a cada 8 horas.");
    if (rescue.canClaim) {
        Restyle(_rescueBtn, {kStoreBlue, true, 28}).SetText("PEDIR +" + amount);
    } else {
        Restyle(_rescueBtn, {kPewter, false, 24}).SetText("Você ainda tem fichas");
    }
    // Only an eligible player sees a countdown; for the others time alone changes nothing.
    _waiting = !rescue.canClaim && rescue.eligible;
    _rescueAt = Clock::Now() + rescue.nextInMs / 1000.0;
    Tick();
}

// Unlike the daily card, this one asks for nothing when the time is up; the button stays in its
// waiting style until `Show` is called again.
void RescueCard::Tick() {
    if (_waiting) _rescueBtn->SetText("Disponível em " + PageStyle::Countdown(_rescueAt - Clock::Now()));
}

}  // namespace Devaze::Game
