/*
 * Small helpers for the look and sound of the store's screens: swinging chips, a fanfare, button
 * states and a progress bar.
 */
#include "store/StoreStyle.h"

#include "platform/core/Clock.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

void Wobble(const std::vector<Ref<Image>>& chips, float degrees) {
    for (int i = 0; i < Count(chips); ++i) {
        // Neighbours are one radian apart in the swing, which takes about 2.9 seconds (2π / 2.2)
        // and reaches the given degrees to either side.
        chips[i]->SetRotation(static_cast<float>(std::sin(Clock::Now() * 2.2 + i)) * degrees);
    }
}

void PlayFanfare() {
    Sfx::Play(Sfx::Kind::Win);
    Sfx::Play(Sfx::Kind::Coins, 0.8f);
}

Label& Restyle(Button& button, const ButtonLook& look) {
    Lux::Recolor(button, look.color);
    button.SetEnabled(look.enabled);
    if (look.fontSize > 0) button.Caption().SetFontSize(look.fontSize);
    return button.Caption();
}

ProgressBar::ProgressBar(const UiKit& app, Node& parent, Rect area) : _size(area.Size()) {
    Image& bar = Place(app.Img(parent, "Bar", kWhite.WithAlpha(0.14f), true), area);
    _fill = Place(app.Img(bar, "Fill", kWhite, true), {0, 0, 0, area.height});
}

void ProgressBar::Show(double ratio, float minWidth, Color color) const {
    // On a bar 400 wide with a minimum of 20, a ratio of 0.02 would give 8 and is drawn as 20; so
    // is a ratio of 0.
    _fill->SetColor(color).SetSize({std::max(minWidth, Clamp01(static_cast<float>(ratio)) * _size.x), _size.y});
}

}  // namespace Devaze::Game
