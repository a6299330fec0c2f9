#pragma once

#include "net/records/TrucoRecords.h"
#include "ui/Prelude.h"

/// What the Truco screen says about a view. An empty text shows nothing.
namespace Devaze::Game::TrucoTexts {

struct Line {
    std::string text;
    Color color = kWhite;
};

/// Under the scoreboard: the hand of eleven, of ten or of iron.
std::string Note(const TrucoGameDto& game);
/// Under a seat's name.
Line Status(const TrucoViewDto& view, const TrucoSeatDto& seat);
Line Timer(const TrucoViewDto& view);
/// Above the move buttons: who is awaited, and what the player can do.
std::string Info(const TrucoViewDto& view);
/// How the hand ended.
Line Banner(const TrucoViewDto& view);
/// The final score, and what became of the stake.
std::string Finish(const TrucoViewDto& view);

}  // namespace Devaze::Game::TrucoTexts
