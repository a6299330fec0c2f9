#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"
#include "ui/art/CardCode.h"

/// The faces of the playing cards, in the deck that the player chose.
namespace Devaze::Game::ProcTex {

inline constexpr int kCardWidth = 256;
inline constexpr int kCardHeight = 358;

/// 'c', 'd' and 'h' give 0, 1 and 2; every other character is a spade.
int CardSuitIndex(char suit);
Color CardInk(int suit);

/// Face art is shipped and the four-colour deck does not hide it. The set may be partial: see `IsArtFace`.
bool CardArt();

/// The art of that card, or else its painted face; cached. Null for a code shorter than two characters.
/// Any other code gives some face, so outside text goes through `CardCode::Parse` first.
TexturePtr CardFace(std::string_view code);
/// Art carries its own corner indices. Whoever shows a painted face adds them.
bool IsArtFace(std::string_view code);

/// Forgets the cached faces. Those on screen stay alive.
void ClearCardFaces();

}  // namespace Devaze::Game::ProcTex
