#pragma once

#include "ui/art/ProcTex.h"

/// The pieces of the lobby and the home page. Those with a radius are squares meant to be nine-sliced.
namespace Devaze::Game::ProcTex {

/// A dark panel tinted by the accent, in a gold rim.
TexturePtr TierPanel(int size, float radius, Color accent);
/// A bar with rounded top corners and a gold foot line. A light accent is darkened so that white text reads on it.
TexturePtr TierHeader(int size, float radius, Color accent);
/// A translucent dark recess.
TexturePtr Inset(int size, float radius);
/// A dark plaque with a gold line round it.
TexturePtr Plaque(int size, float radius);
/// A grey bevelled face, to be tinted.
TexturePtr LobbyButton(int size, float radius);
TexturePtr GoldPlate(int size, float radius);
/// A round seat marker: a gold ring when occupied, a plus sign when free.
TexturePtr SeatBadge(int size, bool occupied);
/// A poker table from above, lying along x, with its drop shadow.
TexturePtr MiniTable(int width, int height, Color felt);
/// A navy backdrop with a soft glow and a faint gold lattice.
TexturePtr LobbyBackdrop(int width, int height);

}  // namespace Devaze::Game::ProcTex
