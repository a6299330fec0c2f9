/*
 * Words counts, times and the equity analysis for the hand screens, using the order of the streets
 * to hold back what the replay has not reached.
 */
#include "social/hands/HandTexts.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "ui/Formats.h"

namespace Devaze::Game::HandTexts {
namespace {

// The position is the rank that AnalysisText compares, and kNames must keep the same order.
constexpr std::array<std::string_view, 4> kStreets{"preflop", "flop", "turn", "river"};

/// -1 for an unknown street.
int StreetRank(std::string_view street) {
    const auto found = std::ranges::find(kStreets, street);
    return found == kStreets.end() ? -1 : static_cast<int>(found - kStreets.begin());
}

const char* StreetName(std::string_view street) {
    constexpr std::array kNames{"Pré-flop", "Flop", "Turn", "River"};
    const int rank = StreetRank(street);
    return rank < 0 ? kNames.back() : kNames[rank];
}

}  // namespace

std::string Hands(int count) {
    return PageStyle::Counted(count, "mão", "mãos");
}

std::string When(int64_t utcMs) {
    // Checked before the conversion, so only moments in the years 1 to 9999 reach ToLocal.
    if (utcMs < DateTime{.year = 1}.ToMs() || utcMs > DateTime{9999, 12, 31, 23, 59, 59}.ToMs()) return "";
    const DateTime local = Clock::ToLocal(utcMs);
    return fmt::format("{:02}/{:02} {:02}:{:02}", local.day, local.month, local.hour, local.minute);
}

std::string AnalysisText(const HandAnalysisDto& analysis, bool end, std::string_view street) {
    if (!analysis.unavailable.empty()) return "ANÁLISE\n" + analysis.unavailable;
    if (analysis.streets.empty()) return "";

    std::string text = "ANÁLISE (sua equidade)\n";
    // An unknown street counts as preflop.
    const int reached = std::max(StreetRank(street), 0);
    for (const StreetEquityDto& entry : analysis.streets) {
        // On the flop, rank 1, the entries for preflop and flop pass and the turn, rank 2, is held
        // back. At the end none is.
        if (!end && StreetRank(entry.street) > reached) continue;
        text += fmt::format("{}: {} contra {}\n", StreetName(entry.street), ExtraFmt::Percent(entry.equity),
                            Hands(entry.opponents));
    }
    if (!end) return text;
    for (const DecisionNoteDto& note : analysis.notes) text += "\n• " + note.text;
    return text;
}

}  // namespace Devaze::Game::HandTexts
