/*
 * Shows a challenge's score while it is played and a result card when it ends. UpdateChallengeUi
 * refreshes the header from each state and, the first time a result arrives, has PrepareResult
 * fill the hidden card and set the time at which it shows. Tick reveals the card at that time, and
 * Reset makes the overlay ready for another challenge.
 */
#include "table/overlays/ChallengeOverlay.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "table/TableStyle.h"
#include "table/overlays/ResultCard.h"
#include "ui/Formats.h"

namespace Devaze::Game {

using namespace TableWidgets;
using PageStyle::Chips;
using TableStyle::Gold;

namespace {

constexpr double kResultDelay = 2.2;
/// Under the top buttons, in the corner that a duel leaves empty.
constexpr Rect kHeaderArea{30, 104, 450, 96};

std::string HeaderText(const ChallengeDto& challenge) {
    // The lower bound is applied last, so the number is at least 1: hand 0 of 10 reads as 1, hand
    // 11 of 10 as 10, and even a maximum of 0 gives 1.
    const int hand = std::max(1, std::min(challenge.hand, challenge.maxHands));
    const std::string progress = challenge.ended ? "Fim" : fmt::format("Mão {}/{}", hand, challenge.maxHands);
    return fmt::format("{} · {}\nVocê {}  ×  {} {}", challenge.title, progress, Chips(challenge.myStack),
                       SafeText::Name(challenge.oppName), Chips(challenge.oppStack));
}

// The score and prize lines are always there; rank, streak and XP appear only when above zero.
std::vector<std::string> DailyLines(const ChallengeResultDto& result) {
    std::vector<std::string> lines{
        fmt::format("Pontuação: {} fichas em {} mãos", Chips(result.score), result.handsPlayed)};
    if (result.rank > 0) lines.push_back(fmt::format("Posição hoje: #{}", result.rank));
    lines.push_back(result.prize > 0 ? "Prêmio: +" + Chips(result.prize) + " fichas" : "Sem prêmio desta vez");
    if (result.streak > 0) {
        lines.push_back("Sequência: " + PageStyle::Counted(result.streak, "dia", "dias"));
        // Extends the streak line pushed just before. Outside this branch, the last line would be
        // the one about the prize.
        if (result.streakBonus > 0) lines.back() += " (bônus +" + Chips(result.streakBonus) + ")";
    }
    if (result.xp > 0) lines.push_back(fmt::format("+{} XP", result.xp));
    return lines;
}

std::vector<std::string> BossLines(std::string_view boss, const ChallengeResultDto& result) {
    std::vector<std::string> lines{fmt::format("{} · {} mãos", SafeText::Name(boss), result.handsPlayed)};
    if (result.victory) lines.push_back(fmt::format("Estrelas ganhas: {} de 3", result.stars));
    // A first win takes precedence over the rematch line, so its XP is not listed.
    if (result.firstWin) {
        lines.push_back("Primeira vitória: +" + Chips(result.prize) + " fichas");
    } else if (result.victory && result.xp > 0) {
        lines.push_back(fmt::format("Revanche: +{} XP", result.xp));
    }
    if (!result.prizeTitle.empty()) lines.push_back("Título conquistado: " + result.prizeTitle);
    if (!result.unlockedNext.empty()) lines.emplace_back("Um novo chefe foi liberado!");
    if (!result.victory) lines.emplace_back("Tente de novo quando quiser.");
    return lines;
}

}  // namespace

ChallengeOverlay::ChallengeOverlay(const UiKit& kit, Node& parent)
    : _chalHead(Place(MakeBoldText(parent, "ChallengeHead", 34, Gold, Align::Left), kHeaderArea)),
      _chalResult(MakeVeil(parent, "ChallengeResult", kBlack.WithAlpha(0.82f))) {
    _chalHead->SetBestFit(22, 34).Hide();
    // The card is a child of the veil, so showing or hiding the veil does the same for the title,
    // the text and the button.
    Image& card = ResultCard::Build(kit, _chalResult, {0.24f, 0.06f, 0.76f, 0.94f});
    _chalTitle = FracText(card, "Title", 80, {0.04f, 0.8f, 0.96f, 0.97f});
    _chalBody = Frac(MakeText(card, "Body", 40), {0.04f, 0.22f, 0.96f, 0.8f});
    MenuBtn = Frac(ResultCard::MenuButton(card), {0.25f, 0.05f, 0.75f, 0.17f});
}

void ChallengeOverlay::UpdateChallengeUi(const TableState& state) {
    const ChallengeDto* challenge = state.Challenge();
    _chalHead->SetActive(challenge != nullptr);
    // Without a challenge only the header goes; a result already prepared keeps its time.
    if (!challenge) return;

    _chalHead->SetText(HeaderText(*challenge));
    // The set time also marks the result as handled. Later states that repeat it neither rewrite
    // the card nor push back the delay.
    if (challenge->ended && challenge->result && !_chalEndedAt) PrepareResult(*challenge, *challenge->result);
}

void ChallengeOverlay::PrepareResult(const ChallengeDto& challenge, const ChallengeResultDto& result) {
    // Any kind other than daily is worded as a boss fight.
    const bool daily = result.kind == "daily";
    _chalTitle->SetText(daily ? "DESAFIO CONCLUÍDO" : result.victory ? "CHEFE DERROTADO!" : "VOCÊ PERDEU");
    _chalTitle->SetColor(result.victory ? Gold : kWhite);
    _chalBody->SetText(Text::Join(daily ? DailyLines(result) : BossLines(challenge.oppName, result), "\n"));
    // The delay leaves the table in view first: a result prepared at 100 shows at 102.2.
    _chalEndedAt = Clock::Now() + kResultDelay;
}

void ChallengeOverlay::Tick() {
    // Runs on each tick once the time has come, so hiding the card without clearing the time would
    // last only until the next tick.
    if (_chalEndedAt && Clock::Now() >= *_chalEndedAt) _chalResult->Show();
}

void ChallengeOverlay::Reset() {
    _chalHead->Hide();
    _chalResult->Hide();
    // Needed along with hiding the card: a time left set would bring the old result back and keep
    // the next one from being prepared.
    _chalEndedAt.reset();
}

}  // namespace Devaze::Game
