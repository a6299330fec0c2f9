/*
 * Shows the free daily tournament on one card and the weekly ranking on the other, both fed by a
 * single reply. Load stores it in _data, then Show fills the prizes, status and button, and
 * ShowWeek the ranking and the player's place. The two labels that contain remaining time are left
 * to ShowCountdowns, which derives them from _data and the reply's age.
 */
#include "lobby/panels/FreerollPanel.h"

#include <fmt/core.h>

#include "lobby/News.h"
#include "platform/core/Text.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

// Takes the age as a parameter because the remaining time has to be worked out again at each call.
// LeftMs gives milliseconds and the formatter takes seconds: 90,000,000 ms left become 90,000 s,
// or 25 hours.
std::string WeekText(const WeeklyDto& weekly, const ReplyAge& age) {
    std::string ending = "Termina em " + PageStyle::CountdownDays(age.LeftMs(weekly.endsInMs) / 1000.0);
    // Without prizes the minimum score is left out too, and the ending is the whole text.
    if (weekly.prizes.empty()) return ending;

    std::vector<std::string> prizes;
    prizes.reserve(weekly.prizes.size());
    for (const WeeklyPrizeDto& prize : weekly.prizes) {
        // The size before the push gives the place: the first prize sees 0 and becomes 1º, the
        // second sees 1 and becomes 2º. The list must therefore run from the winner down.
        prizes.push_back(fmt::format("{}º {} + título", prizes.size() + 1, PageStyle::Compact(prize.chips)));
    }
    return fmt::format("Prêmios: {}  (mínimo {} pontos)\n{}", Text::Join(prizes, "  ·  "), weekly.minPoints, ending);
}

}  // namespace

FreerollPanel::FreerollPanel(LobbyRoot& app) : PollingPanel(app, "FreerollPanel", "FREEROLL E TORNEIO DA SEMANA", 20) {
    BuildFreeroll();
    BuildWeek();
    // Drops the old account's reply, so that its countdowns are no longer written.
    App.AccountReset.Add([this] { _data.reset(); });
}

void FreerollPanel::BuildFreeroll() {
    Image& card = Place(App.Card(Stage, "Freeroll", true), {80, 130, 800, 800});
    Place(App.T(card, "Title", 44, Align::Center, Lux::GoldLight), {0, 24, 800, 70}).SetText("FREEROLL DIÁRIO");
    Place(App.T(card, "Sub", 30, Align::UpperCenter, kWhite.WithAlpha(0.8f)), {50, 110, 700, 130})
        .SetWrap()
        .SetText(
            "Torneio de graça, 6 jogadores. Um por dia por conta (o dia vira à meia-noite de Brasília). O prêmio é "
            "pago em fichas do sistema.");
    Place(App.T(card, "Sub", 28, Align::Center, Lux::Gold), {0, 260, 800, 40}).SetText("PRÊMIOS");
    _prizes = Place(App.T(card, "Value", 44, Align::UpperCenter, Lux::Mint), {40, 306, 720, 170});
    _status = Place(App.T(card, "Value", 42, Align::Center, kWhite), {40, 500, 720, 110}).SetWrap();
    _countdown = Place(App.T(card, "Sub", 30, Align::Center, Lux::Muted), {40, 614, 720, 44});
    _play = Place(App.Btn(card, "JOGAR AGORA", kAmber, 48), {150, 680, 500, 100}).OnClick([this] { OnPlay(); });
}

void FreerollPanel::BuildWeek() {
    Image& card = Place(App.Card(Stage, "Week"), {920, 130, 920, 800});
    Place(App.T(card, "Title", 40, Align::Center, Lux::GoldLight), {0, 20, 920, 60}).SetText("TORNEIO DA SEMANA");
    _weekInfo = Place(App.T(card, "Sub", 26, Align::UpperCenter, kWhite.WithAlpha(0.75f)), {40, 82, 840, 90}).SetWrap();
    _ranking = TopTen(App, card, 184, 46);
    _weekMine = Place(App.T(card, "Sub", 28, Align::Center, Lux::Mint), {40, 692, 840, 44});
    Place(App.T(card, "Sub", 22, Align::UpperCenter, kWhite.WithAlpha(0.5f)), {40, 738, 840, 56})
        .SetWrap()
        .SetText("Pontos por colocação nos torneios (1º 100, 2º 60, 3º 40...). O freeroll não pontua.");
}

void FreerollPanel::ShowLoading() {
    _status->SetText(kLoading);
    for (const auto& label : {_countdown, _prizes, _weekMine, _weekInfo}) label->SetText("");
    // OnPlay has no check of its own, so the button must stay off until Show finds the freeroll
    // available.
    _play->SetEnabled(false);
    _ranking.Hide();
}

Task<> FreerollPanel::Load() {
    return Fetch(&PokerClient::GetFreerollAsync, "Falha ao carregar o freeroll: ", _status,
                 [this](const FreerollDto& reply) {
                     _data = reply;
                     Show(reply);
                     ShowWeek(reply.weekly);
                 });
}

void FreerollPanel::ShowCountdowns() {
    if (!_data) return;
    // A wait is shown only after today's entry was used. If the freeroll is closed for another
    // reason, the label is empty and the status gives that reason.
    _countdown->SetText(_data->usedToday ? "Próximo freeroll " + ExtraFmt::Next(Age.LeftMs(_data->nextInMs)) : "");
    // The whole text is rebuilt, prizes included, because its last line counts down.
    _weekInfo->SetText(WeekText(_data->weekly, Age));
}

void FreerollPanel::Show(const FreerollDto& freeroll) {
    std::vector<std::string> prizes;
    prizes.reserve(freeroll.prizes.size());
    // Places follow from the order here as well: prizes of 500 and 300 give the lines for 1º and
    // 2º.
    for (const int chips : freeroll.prizes) {
        prizes.push_back(fmt::format("{}º  {}", prizes.size() + 1, PageStyle::Chips(chips)));
    }
    _prizes->SetText(Text::Join(prizes, "\n"));

    // Availability is tested first and decides the button alone; the other two cases differ just
    // in how they explain the refusal.
    if (freeroll.available) {
        _status->SetText(kAvailableNow).SetColor(Lux::Mint);
    } else if (freeroll.usedToday) {
        _status->SetText("Você já jogou hoje").SetColor(Lux::Muted);
    } else {
        _status->SetText(Text::Or(freeroll.reason, "Indisponível agora")).SetColor(Lux::GoldLight);
    }
    _play->SetEnabled(freeroll.available);
}

void FreerollPanel::ShowWeek(const WeeklyDto& weekly) {
    _ranking.Show(weekly.entries, [](int score) { return fmt::format("{} pts", score); });
    // An entry may be present without a user id, which means that the player is not ranked this
    // week.
    if (weekly.me && !weekly.me->userId.empty()) {
        _weekMine->SetText(fmt::format("Sua posição: #{} com {} pontos", weekly.me->rank, weekly.me->score));
        _weekMine->SetColor(Lux::Mint);
    } else {
        _weekMine->SetText("Jogue um torneio para entrar no ranking da semana").SetColor(Lux::Muted);
    }
}

void FreerollPanel::OnPlay() {
    // Closes the panel before the lobby is asked to enter the tournament.
    Close();
    App.EnterTournament("freeroll");
}

}  // namespace Devaze::Game
