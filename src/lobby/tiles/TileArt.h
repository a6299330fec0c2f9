#pragma once

#include <functional>

#include "ui/art/ProcTex.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

using ProcTex::kClubs, ProcTex::kDiamonds, ProcTex::kHearts, ProcTex::kSpades;

/// Draws a tile's picture into its art zone.
using TileArt = std::function<void(UiKit& app, Node& zone)>;

/// Two chips side by side, and the third in front of them.
TileArt ChipCluster(int left, int right, int front);

struct Fan {
    float cardWidth = 0;
    /// From one card's centre to the next.
    float spread = 0;
    float angleStep = 0;
};

TileArt CardFan(std::vector<std::string> codes, Fan fan);
TileArt CoringaFan(int players);

/// These three fill the small square of a social tile.
TileArt AvatarIcon(int avatar);
TileArt ChipIcon(int value);
TileArt GoldSuitIcon(int suit);
/// The shipped icon of that name, or else the fallback.
TileArt SocialArt(std::string icon, TileArt fallback);

/// A gold ring round a picture.
void AddRing(const UiKit& app, Node& picture);

}  // namespace Devaze::Game
