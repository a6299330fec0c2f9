/*
 * Shows the daily match on one card and the day's ranking on the other. Load stores each reply in
 * _data and passes it to Show and ShowBoard, which fill the labels that stay fixed until the next
 * reply. ShowCountdowns rewrites the waiting time from the stored reply, so it can run without a
 * new request. The play button uses the same call to start a match and to return to one.
 */
#include "lobby/panels/DailyPanel.h"

#include <fmt/core.h>

#include "lobby/News.h"
#include "lobby/StakeTexts.h"
#include "platform/core/Text.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

std::string_view StyleName(std::string_view style) {
    if (style == "pedra") return "apertado e passivo";
    if (style == "tubarao") return "apertado e agressivo";
    if (style == "maniaco") return "solto e agressivo";
    if (style == "estacao") return "solto e passivo";
    if (style == "trapaceiro") return "esconde mão forte";
    // An unknown or empty style also reads as balanced, so a new style needs a line above to get
    // its own wording.
    return "equilibrado";
}

std::string RulesText(const DailyChallengeDto& daily) {
    return fmt::format(
        "{} mãos contra o {} (hoje: {}). Blinds {}, fichas de desafio: {}. Todo mundo enfrenta o mesmo bot, com as "
        "mesmas fichas e blinds; as cartas são sorteadas para cada pessoa. Uma tentativa por dia.",
        daily.hands, Text::Or(daily.bot.name, "Bot do Dia"), StyleName(daily.bot.style),
        BlindsText(daily.smallBlind, daily.bigBlind), Chips(daily.startStack));
}

// One line for each band, in the reply's order. A band whose minimum is 0 or less is reached by
// taking part, so it gets words instead of a score.
std::string BandsText(const std::vector<DailyBandDto>& bands) {
    std::vector<std::string> lines;
    lines.reserve(bands.size());
    for (const DailyBandDto& band : bands) {
        lines.push_back((band.minScore <= 0 ? "Só por participar" : Chips(band.minScore) + "+") + "  →  " +
                        Chips(band.prize));
    }
    return Text::Join(lines, "\n");
}

std::string StreakText(int days) {
    // The bonus days are fixed in both texts and do not come from the reply.
    if (days <= 0) return "Jogue em dias seguidos: bônus no 3º, 7º e 14º dia.";
    return "Sequência: " + PageStyle::Counted(days, "dia", "dias") + ". Bônus no 3º, 7º e 14º dia seguido!";
}

// The score and prize appear only after the match has finished. A finished match with a prize of 0
// gets the score line alone.
std::string PlayedText(const DailyTodayDto& today) {
    if (!today.finished) return "Você já jogou hoje";
    return "Você já jogou hoje: " + Chips(today.score) + " fichas" +
           (today.prize > 0 ? "\n+" + Chips(today.prize) + " de prêmio" : "");
}

}  // namespace

// The last argument is the polling interval in seconds.
DailyPanel::DailyPanel(LobbyRoot& app) : PollingPanel(app, "DailyPanel", "DESAFIO DIÁRIO", 20) {
    BuildChallenge();
    BuildBoard();
    // The reply belongs to one account: after a reset, OnPlay and ShowCountdowns do nothing until
    // another reply arrives.
    App.AccountReset.Add([this] { _data.reset(); });
}

void DailyPanel::BuildChallenge() {
    Image& card = Place(App.Card(Stage, "Daily", true), {80, 130, 800, 800});
    _info = Place(App.T(card, "Sub", 28, Align::UpperCenter, kWhite.WithAlpha(0.85f)), {40, 24, 720, 190}).SetWrap();
    Place(App.T(card, "Sub", 28, Align::Center, Lux::Gold), {0, 222, 800, 40}).SetText("PRÊMIO PELA PONTUAÇÃO FINAL");
    _prizes = Place(App.T(card, "Value", 34, Align::UpperCenter, Lux::Mint), {40, 266, 720, 190});
    _streak = Place(App.T(card, "Sub", 26, Align::Center, Lux::GoldLight), {40, 462, 720, 76}).SetWrap();
    _status = Place(App.T(card, "Value", 40, Align::Center, kWhite), {40, 548, 720, 110}).SetWrap();
    _countdown = Place(App.T(card, "Sub", 28, Align::Center, Lux::Muted), {40, 662, 720, 40});
    _play = Place(App.Btn(card, "JOGAR AGORA", kAmber, 48), {150, 706, 500, 90}).OnClick([this] { OnPlay(); });
}

void DailyPanel::BuildBoard() {
    Image& card = Place(App.Card(Stage, "Board"), {920, 130, 920, 800});
    Place(App.T(card, "Title", 40, Align::Center, Lux::GoldLight), {0, 20, 920, 60}).SetText("RANKING DE HOJE");
    Place(App.T(card, "Sub", 24, Align::UpperCenter, kWhite.WithAlpha(0.65f)), {40, 82, 840, 60})
        .SetWrap()
        .SetText(
            "Vale a pontuação (fichas de desafio) no fim das 15 mãos. O ranking recomeça todo dia, à meia-noite de "
            "Brasília.");
    _ranking = TopTen(App, card, 156, 48);
    _mine = Place(App.T(card, "Sub", 30, Align::Center, Lux::Mint), {40, 692, 840, 90}).SetWrap();
}

void DailyPanel::ShowLoading() {
    _status->SetText(kLoading).SetColor(kWhite);
    for (const auto& label : {_countdown, _streak, _prizes, _info, _mine}) label->SetText("");
    // The button stays off until Show sets it from a reply, because _data may still hold one from
    // before.
    _play->SetText("JOGAR AGORA").SetEnabled(false);
    _ranking.Hide();
}

Task<> DailyPanel::Load() {
    return Fetch(&PokerClient::GetDailyAsync, "Falha ao carregar o desafio diário: ", _status,
                 [this](const DailyChallengeDto& reply) {
                     // Stored as well as shown, since ShowCountdowns and OnPlay run later and need
                     // it.
                     _data = reply;
                     Show(reply);
                     ShowBoard(reply);
                 });
}

void DailyPanel::ShowCountdowns() {
    if (!_data) return;
    // The reply gives the wait as a span, so Age turns it into what is left by now. While a match
    // can be played the label is emptied.
    _countdown->SetText(_data->available ? "" : "Próximo desafio " + ExtraFmt::Next(Age.LeftMs(_data->nextInMs)));
}

void DailyPanel::Show(const DailyChallengeDto& daily) {
    _info->SetText(RulesText(daily));
    _prizes->SetText(BandsText(daily.bands));
    _streak->SetText(StreakText(daily.streak));

    // An unfinished match leaves the challenge available, with a status of its own. Without
    // availability the status word is ignored, and the text tells how today's match went.
    const bool running = daily.available && daily.status == "voltar";
    if (daily.available) {
        _status->SetText(running ? "Você tem uma partida em andamento" : kAvailableNow).SetColor(Lux::Mint);
    } else {
        _status->SetText(PlayedText(daily.today)).SetColor(Lux::Muted);
    }
    _play->SetText(running ? "VOLTAR À PARTIDA" : "JOGAR AGORA").SetEnabled(daily.available);
}

void DailyPanel::ShowBoard(const DailyChallengeDto& daily) {
    _ranking.Show(daily.top, Chips);
    // An entry without a user id counts as no entry. The hint then depends on whether anybody is
    // ranked yet.
    if (!daily.me || daily.me->userId.empty()) {
        _mine->SetColor(Lux::Muted)
            .SetText(daily.top.empty() ? "Ninguém terminou o desafio ainda. Seja o primeiro!"
                                       : "Jogue o desafio para entrar no ranking de hoje");
        return;
    }
    // The all-time best starts with its own line break, so that leaving it out at 0 leaves no
    // blank line.
    const std::string best = daily.best > 0 ? "\nMelhor resultado de todos os tempos: " + Chips(daily.best) : "";
    _mine->SetColor(Lux::Mint).SetText(
        fmt::format("Sua posição hoje: #{} com {} fichas{}", daily.me->rank, Chips(daily.me->score), best));
}

void DailyPanel::OnPlay() {
    // Repeats the button's condition against the stored reply, which an account reset may have
    // dropped in the meantime.
    if (!_data || !_data->available) return;
    Close();
    App.EnterChallenge("start_daily");
}

}  // namespace Devaze::Game
