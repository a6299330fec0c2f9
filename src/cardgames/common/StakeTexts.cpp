/*
 * Words the entry stake and the prize for the header, the finish card and a refused join. Each
 * function deals with the friendly match first, so the texts with amounts are only reached by a
 * stake above 0.
 */
#include "cardgames/common/StakeTexts.h"

#include "ui/Formats.h"

namespace Devaze::Game::StakeTexts {

using PageStyle::Chips;

std::string Subtitle(int stake, int64_t prize) {
    if (stake <= 0) return "Partida amistosa, sem aposta";
    return "Valendo fichas  ·  entrada " + Chips(stake) + "  ·  prêmio " + Chips(prize);
}

std::string Result(int stake, int prize, bool decided, bool won) {
    if (stake <= 0) return "Partida amistosa, sem aposta.";
    // Tested before `won`, which says nothing when there is no winner: the entry is then reported
    // as lost.
    if (!decided) return "Entrada de " + Chips(stake) + " fichas perdida.";
    if (won) return "Você ganhou " + Chips(prize) + " fichas (entrada " + Chips(stake) + ").";
    return "Você perdeu a entrada de " + Chips(stake) + " fichas.";
}

std::string TooFewChips(int stake) {
    return stake <= 0 ? "" : "Você precisa de " + Chips(stake) + " fichas para entrar nesta mesa.";
}

}  // namespace Devaze::Game::StakeTexts
