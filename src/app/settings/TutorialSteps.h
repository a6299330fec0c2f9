#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Devaze::Game {

struct TutorialStep {
    struct Answer {
        std::string_view label;
        std::string_view reaction;
        bool wrong = false;
    };

    std::string_view title;
    std::string_view body;
    /// Card codes.
    std::vector<std::string_view> hole;
    std::vector<std::string_view> opponent;
    std::vector<std::string_view> board;
    /// The line under the table.
    std::string_view chipsLine;
    /// Empty when the step asks nothing.
    std::vector<Answer> choices;
};

std::span<const TutorialStep> TutorialSteps();

}  // namespace Devaze::Game
