/*
 * Looks up optional icons through one cache and applies them to widgets that already exist.
 * Without the icon, `Dot` and `ArrowButton` return before they change anything, so the caller's
 * own look stays.
 */
#include "ui/kit/IconArt.h"

#include "ui/art/ArtCache.h"

namespace Devaze::Game::IconArt {
namespace {
ArtCache<> Cache;
}

Sprite Get(const std::string& name) {
    return Cache.Get(name, [&] { return Sprite(Texture::Load("Icons/" + name)); });
}

Sprite Or(const std::string& name, const Sprite& fallback) {
    const Sprite icon = Get(name);
    return icon ? icon : fallback;
}

Sprite Suit(int suit) {
    constexpr std::array kNames{"naipe_paus", "naipe_ouros", "naipe_copas", "naipe_espadas"};
    const auto* name = ItemAt(kNames, suit);
    // A suit outside 0 to 3 gets the last icon.
    return Get(name ? *name : kNames.back());
}

void Dot(Image& image) {
    const Sprite icon = Get("notificacao");
    if (!icon) return;
    image.SetSprite(icon).SetColor(kWhite).SetKeepAspect();
    const Vec2 growth = image.Size() * 0.25f;
    image.SetSize(image.Size() + growth);
    // Growing moves the centre unless the pivot lies there, so the position makes up for it. With
    // the pivot at the right edge, a width of 40 grows by 10 and the position shifts by 5.
    image.SetPosition(image.Position() + growth * (image.Pivot() - Anchor::Center));
}

void ArrowButton(Button& button, int direction, float fraction) {
    const Sprite icon = Get(direction < 0 ? "acao_voltar" : "acao_avancar");
    if (!icon) return;
    if (Label* caption = button.Find<Label>()) caption->SetVisible(false);
    const float side = std::min(button.Size().x, button.Size().y) * fraction;
    button.Add<Image>("Arrow").SetSprite(icon).SetKeepAspect().SetSize({side, side});
}

}  // namespace Devaze::Game::IconArt
