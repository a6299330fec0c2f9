/*
 * Turns a look into a round portrait texture. The painter first fills its canvas with layers in
 * portrait units, where the picture's disc has radius 1, and only then is each pixel read back
 * through Paint. The overload that takes a seed first settles which look to use.
 */
#include "ui/art/avatar/AvatarPainter.h"

#include "ui/art/AvatarArt.h"
#include "ui/art/Shapes.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr Sdf::Disc kPortrait{0, 0, 1};
constexpr Color kRimShade{0.03f, 0.02f, 0.05f};

const Bitmap& SuitIcon(int suit) {
    // Built once, on first use, and kept, so the returned reference stays valid. The order must
    // match the suits' numbers, since the suit is the index; `at` throws for any other number.
    static const std::array icons{Suit(kClubs, 64), Suit(kDiamonds, 64), Suit(kHearts, 64), Suit(kSpades, 64)};
    return icons.at(suit)->Pixels();
}

}  // namespace

AvatarPainter::AvatarPainter(const AvatarLook& look, int size)
    : InkCanvas(size),
      _look(look),
      skinS(Shadow(look.skin)),
      skinH(Lightened(look.skin, 0.28f)),
      hairS(Shadow(look.hair)),
      hairH(Lightened(look.hair, 0.38f)),
      browC(Lerp(look.hair, InkC, 0.45f)) {}

void AvatarPainter::Background() {
    const Color centre = Lightened(_look.bgIn, 0.12f);
    const Color watermark = Lightened(_look.bgIn, 0.55f);
    const Bitmap& icon = SuitIcon(_look.suitIcon);
    Each({}, [&](Color& color, float u, float v) {
        if (Coverage(kPortrait(u, v)) <= 0) return;

        const float outward = Sstep(0, 1.05f, Length(u, v - 0.25f));
        color = Lerp(centre, _look.bgOut, outward).WithAlpha(1);

        // The factor 7 gives seven rays and has to be whole, or a seam would show on the left,
        // where atan2 jumps from pi to -pi.
        const float ray = Sstep(-0.15f, 0.15f, std::sin(7 * std::atan2(v - 0.1f, u) + 0.5f));
        color = Lightened(color, 0.07f * ray * (1 - 0.6f * outward));

        const float iconV = (v - 0.05f + 1) / 2;
        // The icon sits 0.05 above the middle, so its lookup falls below 0 at the very bottom,
        // which the test skips.
        if (iconV > 0) color = Lerp(color, watermark, 0.2f * icon.Sample((u + 1) / 2, iconV).a);
    });
}

void AvatarPainter::Person() {
    BackHair();
    Body();
    SideLocks();
    Head();
    Beard();
    Nose();
    Mouth();
    Mustache();
    Eyes();
    Brows();
    Earrings();
    Glasses();
    FrontHair();
    Hat();
}

Color AvatarPainter::Paint(int x, int y) const {
    const float radius = Length(Centre(x), Centre(y));
    const float disc = Coverage(radius - 1);
    if (disc <= 0) return kClear;
    return Over(At(x, y), kRimShade, Sstep(0.7f, 1, radius) * 0.3f).WithAlpha(disc);
}

TexturePtr Avatar(const AvatarLook& look, int size) {
    AvatarPainter painter(look, size);
    painter.Background();
    if (look.robot) {
        painter.Robot();
    } else {
        painter.Person();
    }
    // The lambda holds the local painter by reference, so it must not be called after Make
    // returns.
    return Make(size, size, [&](int x, int y) { return painter.Paint(x, y); });
}

TexturePtr Avatar(int seed, int size) {
    const int number = AvatarNumberOf(seed);
    // Curated would turn any other number into its fallback look, so those seeds go to FromSeed
    // instead.
    const bool handSet = number >= 1 && number <= AvatarLook::kCuratedCount;
    return Avatar(handSet ? AvatarLook::Curated(number) : AvatarLook::FromSeed(seed), size);
}

}  // namespace Devaze::Game::ProcTex
