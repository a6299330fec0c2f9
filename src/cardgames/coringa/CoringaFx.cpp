/*
 * Runs the small scale and confetti animations as routines that advance once a frame. Each holds a
 * Ref to its node and tests it after every wait, since the node may be destroyed in the meantime.
 */
#include "cardgames/coringa/CoringaFx.h"

#include "cardgames/art/CoringaArt.h"
#include "cardgames/common/CardGameColors.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Devaze::Game::CoringaFx {
namespace {

constexpr int kConfettiPieces = 70;
constexpr float kOvershoot = 1.70158f;

Routine Fall(Ref<Node> piece, float delay, float duration) {
    constexpr float kAboveTop = 80, kDrop = 1250;
    const float column = Random::Range(60, 1860);
    const float sway = Random::Range(30, 90);
    const float phase = Random::Range(0, 6.28f);
    const float spin = Random::Range(-360, 360);

    // Parked above the layer before the delay, so that a waiting piece is out of sight.
    piece->SetPosition({column, kAboveTop});
    co_await Seconds(delay);
    for (float time = 0; piece && time < duration; time += Clock::Delta()) {
        // The height runs from 80 down to 80 - 1250 = -1170.
        piece->SetPosition({column + sway * std::sin(3 * time + phase), kAboveTop - kDrop * time / duration});
        piece->SetRotation(spin * time);
        co_await NextFrame();
    }
    if (piece) piece->Destroy();
}

}  // namespace

Routine Pop(Ref<Node> node, float from, float duration) {
    for (float time = 0; node && time < duration; time += Clock::Delta()) {
        const float left = time / duration - 1;
        // Runs from 0 to 1 and passes 1 on the way. Halfway, left is -0.5 and eased about 1.088,
        // so a pop from 0.6 stands at about 1.035.
        const float eased = 1 + (kOvershoot + 1) * left * left * left + kOvershoot * left * left;
        node->SetScale(from + (1 - from) * eased);
        co_await NextFrame();
    }
    // The last frame seldom falls exactly on the duration, so the final size is set outright.
    if (node) node->SetScale(1);
}

void Confetti(UiKit& app, Node& layer, Routines& animations) {
    using CoringaCardUi::Main;
    constexpr std::array kColors{Main[0], Main[1], Main[2], Main[3], CardGameColors::Gold, kWhite};
    for (int i = 0; i < kConfettiPieces; ++i) {
        Image& piece = app.Img(layer, "Confetti", kColors[i % Count(kColors)]);
        PlaceCentered(piece, {0, 0}, {Random::Range(12, 24), Random::Range(20, 34)});
        animations.Start(Fall(piece, Random::Range(0, 1.4f), Random::Range(2.4f, 4.2f)));
    }
}

}  // namespace Devaze::Game::CoringaFx
