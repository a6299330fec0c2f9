#pragma once

#include "net/records/CoringaRecords.h"
#include "ui/Prelude.h"

/// What the Coringa screen reads in a view, and says about it.
namespace Devaze::Game::CoringaTexts {

bool IsMyTurn(const CoringaViewDto& view);
/// The match is running, and it is that seat's turn.
bool IsActive(const CoringaViewDto& view, int seat);
bool HasWon(const CoringaViewDto& view);
/// 0 for a seat that the view does not count.
int CardsHeld(const CoringaViewDto& view, int seat);

/// Equal for equal cards.
std::string KeyOf(const CoringaCardDto& card);
std::string HandKey(const CoringaGameDto& game);
/// Changes exactly when the cards or the move buttons must be drawn again.
std::string Signature(const CoringaViewDto& view, bool lastArmed);

/// "Você", a name that may be masked, or `nobody` for an empty seat.
std::string NameOf(const CoringaViewDto& view, int seat, const char* nobody = "");

struct Status {
    const char* text = "";
    Color color;
};
Status StatusOf(const CoringaViewDto& view, const CoringaSeatDto& seat);

struct Banner {
    std::string text;  ///< empty for a move that is not announced
    double seconds = 2.4;
};
Banner BannerOf(const CoringaViewDto& view);

std::string Timer(const CoringaViewDto& view);
/// What the player can do on their turn.
const char* Info(const CoringaViewDto& view, bool lastArmed);
std::string FinishBody(const CoringaViewDto& view);

}  // namespace Devaze::Game::CoringaTexts
