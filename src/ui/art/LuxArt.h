#pragma once

#include "ui/art/ProcTex.h"

/// The painters of the style kit. `Lux` caches and slices them.
namespace Devaze::Game::ProcTex {

struct BoxLook {
    Color top;
    Color bottom;
    Color ring;
    float ringWidth = 0;
    float highlight = 0;
};

struct ButtonLook {
    /// The face from top to bottom: two gradients that meet just above and below its middle.
    Color top;
    Color aboveMiddle;
    Color belowMiddle;
    Color bottom;
    Color outline;
    Color ledge;
    float shine = 0;
};

/// The height in pixels of the lip under a button's face.
inline constexpr int Ledge = 6;

TexturePtr LuxPanel(int size, float radius, bool highlight);
TexturePtr LuxBox(int size, float radius, const BoxLook& look);
TexturePtr LuxWell(int size, float radius);
TexturePtr LuxCapsule(int size);
TexturePtr LuxButton(int size, float radius, const ButtonLook& look);
/// Four pixels wide, with 32 more rows below it for its gold line and shadow.
TexturePtr LuxHeader(int height);
TexturePtr LuxBackdrop(int width, int height);
/// A gold disc, to be nine-sliced into a capsule.
TexturePtr GoldPill(int size);

/// The grey pixels of a picture recoloured; its coloured details survive.
TexturePtr TintGreys(const Bitmap& picture, Color color);

}  // namespace Devaze::Game::ProcTex
