/*
 * Creates the textured quads, texts and camera-facing holders of the 3D table, and a floor mesh.
 * The first three add an object to a parent, set it up from the given look and return a reference
 * to it. TiledPlane returns only a mesh, which the caller has to attach.
 */
#include "table/view/Props.h"

#include "table/view/TableCamera.h"

namespace Devaze::Game::Props {
namespace {

// The mesh is built at the first call and shared by every quad, which is why it is const.
std::shared_ptr<const Mesh> QuadMesh() {
    static const auto quad = std::make_shared<const Mesh>(Mesh{
        {{{-0.5f, -0.5f, 0}, {0, 0}},
         {{0.5f, -0.5f, 0}, {1, 0}},
         {{-0.5f, 0.5f, 0}, {0, 1}},
         {{0.5f, 0.5f, 0}, {1, 1}}},
        {0, 2, 1, 2, 3, 1},
    });
    return quad;
}

}  // namespace

MeshObject& Quad(Object3D& parent, std::string_view name, const QuadLook& look) {
    auto& quad = parent.Add<MeshObject>(name, QuadMesh());
    quad.SetTexture(look.texture);
    quad.SetColor(look.color);
    quad.SetSortingOrder(look.order);
    quad.SetPosition(look.at);
    quad.SetRotation(look.turn);
    // The mesh measures 1 by 1, so the scale is the quad's size in its parent's frame.
    quad.SetScale({look.size, 1});
    return quad;
}

TextMesh& Text(Object3D& parent, std::string_view name, const TextLook& look) {
    auto& text = parent.Add<TextMesh>(name);
    text.SetFont(look.font, look.style);
    text.SetCharacterSize(look.size);
    text.SetColor(look.color);
    text.SetSortingOrder(look.order);
    text.SetPosition(look.at);
    return text;
}

Object3D& Billboard(Object3D& parent, std::string_view name, Vec3 at) {
    Object3D& billboard = parent.Add(name);
    billboard.SetPosition(at);
    billboard.SetRotation(TableCamera::kAngles);
    return billboard;
}

// Texture coordinates run from 0 to `tiles`, so the texture has to be set to repeat. The count is
// the same both ways, so on a floor of 8 by 4 with 4 tiles each one covers 2 by 1.
std::shared_ptr<const Mesh> TiledPlane(float width, float depth, float tiles) {
    const float x = width / 2;
    const float z = depth / 2;
    return std::make_shared<const Mesh>(Mesh{
        {{{-x, 0, -z}, {0, 0}}, {{-x, 0, z}, {0, tiles}}, {{x, 0, z}, {tiles, tiles}}, {{x, 0, -z}, {tiles, 0}}},
        {0, 1, 2, 0, 2, 3},
    });
}

}  // namespace Devaze::Game::Props
