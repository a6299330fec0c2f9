/*
 * Shows the icon, the name and a status line while the app connects. The constructor builds
 * everything and ends in Show, which later calls use to replace the status text.
 */
#include "app/connect/Splash.h"

#include "platform/core/Clock.h"

namespace Devaze::Game {

Splash::Splash(AppRoot& app) : RootPanel(app, "Splash") {
    // Without the image the icon is left out and the rest is still built.
    if (const TexturePtr art = Texture::Load("Branding/app_icon")) BuildIcon(art);
    AddTitle("PINDOREL", 120, 400, 170).SetShadow(kBlack.WithAlpha(0.6f), {0, -6});
    Place(App.T(Stage, "Tagline", 34, Align::Center, Lux::GoldLight, FontStyle::Bold), {0, 560, StageW, 50})
        .SetText("POKER  ·  BLACKJACK");
    _splashText = Place(App.T(Stage, "Status", 40, Align::Center, kWhite.WithAlpha(0.75f)), {460, 640, 1000, 160});
    Show("Conectando...");
}

void Splash::BuildIcon(const TexturePtr& art) const {
    Node& window = PlaceCentered(Stage->Add("IconMask"), {960, 250}, {232, 232});
    window.SetMask(Node::Mask::Circle);
    Image& icon = App.Img(window, "Icon", Sprite(art));
    // Larger than its 232 mask, so the circle stays filled while the image turns and sways.
    icon.SetSize({300, 300});
    icon.OnTick([&icon] {
        // Angles come from the clock, not from a running sum, so the frame rate does not alter the
        // speed: 25 degrees a second is one turn in 14.4 seconds.
        icon.SetYaw(18 * std::sin(1.6 * Clock::Now()));
        icon.SetRotation(std::fmod(-25 * Clock::Now(), 360));
    });
}

void Splash::Show(std::string_view status) const {
    _splashText->SetText(status);
    Root->Show();
}

}  // namespace Devaze::Game
