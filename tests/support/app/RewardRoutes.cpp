#include "support/app/RewardRoutes.h"

#include "devserver/core/Calendar.h"
#include "devserver/rewards/Album.h"
#include "devserver/rewards/LuckyWheel.h"
#include "ui/art/Shapes.h"

namespace Devaze::Testing::RewardRoutes {
namespace {

void Open(AppDriver& app, std::string_view button) {
    app.Tap(button);
    app.Wait(0.2);
}

void OpenSocialTile(AppDriver& app, std::string_view tile) {
    // If the tile is already on the screen, the social section is open and needs no tap.
    if (!app.SeesExactly(tile)) app.Tap("SOCIAL");
    Open(app, tile);
}

}  // namespace

void OpenWheel(AppDriver& app) {
    Open(app, "ROLETA DA SORTE");
}

void OpenAchievements(AppDriver& app) {
    OpenSocialTile(app, "CONQUISTAS");
}

void OpenAlbum(AppDriver& app) {
    OpenSocialTile(app, "ÁLBUM");
}

void Spin(AppDriver& app, int segment) {
    // Set before the tap, since the tap is what makes the server draw. The function returns while
    // the wheel still turns, so the prize has to be awaited separately.
    app.Server.Get<DevServer::LuckyWheel>().FixedSegment = segment;
    app.Tap("GIRAR");
    app.WaitFor("Girando...");
}

void ComeBackAfter(AppDriver& app, int days) {
    // Called for its effect alone, and ahead of the skip, so that the account exists before the
    // days pass.
    app.Player();
    app.Server.SkipMs(days * DevServer::Calendar::kDayMs);
    app.StartLinked();
}

void WinHands(AppDriver& app, int count) {
    for (int i = 0; i < count; ++i) app.Server.HandFinished.Raise(app.Player(), {.Won = true});
}

void GiveStickers(AppDriver& app, int page, int count) {
    auto& album = app.Server.Get<DevServer::Album>();
    const AlbumDto view = album.View(app.Player());
    // Both lookups check their range, so a page or count beyond the album throws instead of giving
    // a wrong sticker.
    for (int i = 0; i < count; ++i) album.Give(app.Player(), view.pages.at(page).stickers.at(i).id);
}

std::string HeaderChips(AppDriver& app) {
    // Found by the node's name, since the text is the very balance that is asked for.
    return app.FindNamed<Label>("Chips").Text();
}

PlainWheelArt::PlainWheelArt() {
    const auto add = [&](const std::string& name, Color fill, Color border, float borderWidth) {
        _assets.AddPicture("WheelArt/" + name, ProcTex::Circle(256, fill, border, borderWidth)->Pixels());
    };
    add("roda", Lux::Royal, Lux::RoyalHi, 30);
    add("vidro", kWhite.WithAlpha(0.1f), kClear, 0);
    // A clear fill leaves only the border, a ring through which the wheel stays visible.
    add("aro", kClear, Lux::GoldDeep, 24);
    add("lampada_acesa", Lux::GoldHi, kWhite.WithAlpha(0), 80);
    add("hub", Lux::Gold, Lux::Navy, 12);
    add("ponteiro", Lux::Ruby, kWhite, 12);
    add("faisca", Lux::Mint, kClear, 0);
    _assets.AddPicture("WheelArt/fundo", ProcTex::RoundedRect(16, 16, 0, Lux::NavyHi, Lux::NavyHi, 0)->Pixels());
}

}  // namespace Devaze::Testing::RewardRoutes
