/*
 * Throws coins from a point on the screen and lets them fall, spin and fade. All coin images are
 * made once and reused: an active image is in flight, a hidden one is free. CoinBurst launches
 * free coins through Throw, and Tick must run each frame to move them and release those whose life
 * is over.
 */
#include "table/hud/CoinShower.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "ui/catalog/ChipSet.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr int kCoinsPerBurst = 30;
constexpr float kGravity = 2300;
/// The share of its life after which a coin fades.
constexpr float kFadeFrom = 0.62f;

Sprite Coin(int denomination) {
    return ChipSet::SpriteAt(denomination, 128, true);
}

}  // namespace

CoinShower::CoinShower(Node& canvas)
    : _burstLayer(canvas.Add("CoinBurst")), _burstSprites{Coin(9), Coin(8), Coin(4), Coin(6)} {
    _burstLayer->SetPivot(Anchor::BottomLeft);
    Stretch(*_burstLayer);
    for (BurstCoin& coin : _burst) coin.image = _burstLayer->Add<Image>("Coin");
    Clear();
}

void CoinShower::CoinBurst(Vec2 screenPoint) {
    const Vec2 from = _burstLayer->FromScreen(screenPoint);
    int thrown = 0;
    for (BurstCoin& coin : _burst) {
        if (coin.image->IsActive()) continue;
        Throw(coin, from);
        // Of the 46 coins, a second burst right after a full one finds only 16 free.
        if (++thrown == kCoinsPerBurst) break;
    }
    Sfx::Play(Sfx::Kind::Coins, 0.8f);
}

void CoinShower::Throw(BurstCoin& coin, Vec2 from) const {
    using Random::Range;
    Image& image = coin.image->SetSprite(_burstSprites[Random::Int(0, Count(_burstSprites))]).SetColor(kWhite);
    const Vec2 position = from + Vec2{Range(-40, 40), Range(-10, 30)};
    image.Pin(Anchor::BottomLeft, Anchor::Center, position, Vec2(Range(46, 84)));
    image.SetRotation(Range(0, 360));
    image.Show();
    coin.vel = {Range(-720, 720), Range(650, 1500)};
    coin.spin = Range(-540, 540);
    // The random delay puts off only the fade and the end. Tick moves the coin from its first
    // frame.
    coin.start = Clock::Now() + Range(0, 0.18f);
    coin.life = Range(1.5f, 2.1f);
}

void CoinShower::Clear() {
    for (BurstCoin& coin : _burst) coin.image->Hide();
}

void CoinShower::Tick() {
    const float delta = Clock::Delta();
    for (BurstCoin& coin : _burst) {
        Image& image = coin.image;
        if (!image.IsActive()) continue;

        const float age = Clock::Now() - coin.start;
        // A coin thrown up at 1500 units per second stops rising after about 0.65 seconds.
        coin.vel.y -= kGravity * delta;
        image.SetPosition(image.Position() + coin.vel * delta);
        image.SetRotation(image.Rotation() + coin.spin * delta);
        // With a life of 2 seconds the fade starts at 1.24 seconds.
        image.SetAlpha(1 - Smooth01(InverseLerp(kFadeFrom * coin.life, coin.life, age)));
        image.SetActive(age < coin.life);
    }
}

}  // namespace Devaze::Game
