#pragma once

#include "platform/gfx/Drawable3D.h"
#include "ui/Prelude.h"

/// The pieces that the 3D table is built of.
namespace Devaze::Game::Props {

/// Lying on the table, with the top of the picture away from the camera.
inline constexpr Vec3 kLyingFlat{90, -90, 0};

struct QuadLook {
    TexturePtr texture;
    int order = 0;
    Vec3 at{};
    Vec2 size{1};
    Vec3 turn{};
    Color color = kWhite;
};

struct TextLook {
    float size = 0;
    int order = 0;
    Vec3 at{};
    const Font* font = nullptr;
    Color color = kWhite;
    FontStyle style = FontStyle::Normal;
};

MeshObject& Quad(Object3D& parent, std::string_view name, const QuadLook& look);
TextMesh& Text(Object3D& parent, std::string_view name, const TextLook& look);
/// What hangs under it faces the camera, provided that nothing above it is turned.
Object3D& Billboard(Object3D& parent, std::string_view name, Vec3 at);

/// A floor around the origin, over which the texture repeats that often each way.
std::shared_ptr<const Mesh> TiledPlane(float width, float depth, float tiles);

}  // namespace Devaze::Game::Props
