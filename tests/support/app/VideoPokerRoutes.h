#pragma once

#include "support/app/AppDriver.h"

/// Ways through the video-poker machine. Each ends when the machine takes input again.
namespace Devaze::Testing::VideoPokerRoutes {

/// Holding the first three cards makes a full house; holding none makes nothing.
inline constexpr const char* kThreeKings = "Ks Kh Kd 4c 9s 7h 7d 2c Jh Qs";

/// From the menu. The lobby has no button for it.
void Enter(AppDriver& app);
void Deal(AppDriver& app, const std::string& cards = kThreeKings);
/// Taps the cards at those places, from 0.
void Hold(AppDriver& app, std::initializer_list<int> places);
void Draw(AppDriver& app);

}  // namespace Devaze::Testing::VideoPokerRoutes
