#pragma once

#include "ui/art/AvatarLook.h"
#include "ui/art/avatar/InkCanvas.h"

namespace Devaze::Game::ProcTex {

/// The layers of a portrait, each painted over those before it. The light comes from the upper left.
///
/// `Avatar` paints `Background` and then `Person` or `Robot`, and reads the result through `Paint`. A figure that
/// stands free leaves the background out, picks its own layers or adds strokes between them, and reads `At`.
class AvatarPainter : public InkCanvas {
public:
    AvatarPainter(const AvatarLook& look, int size);

    /// A gradient with soft rays and a faint card suit, inside the disc.
    void Background();
    /// Every layer from `BackHair` to `Hat`.
    void Person();
    void Robot();
    /// One pixel of the finished portrait: cut to the disc, and darkened towards its rim.
    Color Paint(int x, int y) const;

    void BackHair();
    void Body();
    void SideLocks();
    /// With the neck, ears and cheeks.
    void Head();
    void Beard();
    void Nose();
    void Mouth();
    void Mustache();
    void Eyes();
    void Brows();
    void Earrings();
    void Glasses();
    void FrontHair();
    void Hat();

    /// Left, then right.
    static constexpr float kSides[] = {-1, 1};

    static auto HeadSdf() {
        return SMin(Sdf::Ellipse{0, 0.15f, 0.43f, 0.46f}, Sdf::Ellipse{0, -0.07f, 0.34f, 0.33f}, 0.1f);
    }
    /// The part of a shape that the light reaches, for `Crescent`.
    static auto Lit(Sdf::Shape auto shape) { return Moved(shape, -0.07f, 0.05f); }
    static constexpr Color Shadow(Color color) { return {0.8f * color.r, 0.64f * color.g, 0.66f * color.b}; }
    static constexpr Color Lightened(Color color, float share) { return Lerp(color, kWhite, share); }

    static constexpr Color kGold = Hex(0xFFC93A);

private:
    void Eye(float side);
    void Jacket();
    void Tie();
    void Dress();
    void ChequeredShirt();
    void SpikedCrest();
    void HairOverForehead(const Sdf::Shape auto& volume);
    /// The height of the front hair's edge.
    float Hairline(float u) const;

    AvatarLook _look;
    Color skinS, skinH, hairS, hairH;  ///< shadows and highlights
    Color browC;
};

}  // namespace Devaze::Game::ProcTex
