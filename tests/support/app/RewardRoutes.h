#pragma once

#include "support/app/AppDriver.h"
#include "support/ui/TempAssets.h"

/// Ways to the lucky wheel, the welcome-back gift, the achievements and the album, and to something to claim in them.
namespace Devaze::Testing::RewardRoutes {

// These start on the home tab, and let the panel load.
void OpenWheel(AppDriver& app);
void OpenAchievements(AppDriver& app);
void OpenAlbum(AppDriver& app);

/// Taps "GIRAR", with the server's draw fixed, and waits until the wheel turns.
void Spin(AppDriver& app, int segment);
/// Starts the app after that long an absence.
void ComeBackAfter(AppDriver& app, int days);
/// Reports that many won hands to the server, as a table would.
void WinHands(AppDriver& app, int count);
/// Gives the first stickers of a page, from 0.
void GiveStickers(AppDriver& app, int page, int count = 6);

/// The balance in the menu's header, even under a panel.
std::string HeaderChips(AppDriver& app);

/// A plain picture for each piece of the wheel.
class PlainWheelArt {
public:
    PlainWheelArt();

private:
    TempAssets _assets;
};

}  // namespace Devaze::Testing::RewardRoutes
