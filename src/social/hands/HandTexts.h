#pragma once

#include "net/records/HandRecords.h"
#include "ui/Prelude.h"

/// Wording that the hand history and the replay share.
namespace Devaze::Game::HandTexts {

/// "1 mão", "2 mãos".
std::string Hands(int count);
/// "12/03 09:05" in the device's time; empty for a moment that no calendar holds.
std::string When(int64_t utcMs);

/// Four in Omaha; any other number counts as two.
inline int HoleCount(const std::vector<std::string>& hole) {
    return Count(hole) == 4 ? 4 : 2;
}

/// The analysis up to that street; at the hand's end all of it, with the notes.
std::string AnalysisText(const HandAnalysisDto& analysis, bool end, std::string_view street);

}  // namespace Devaze::Game::HandTexts
