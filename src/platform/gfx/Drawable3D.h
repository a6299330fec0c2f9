#pragma once

#include <cstdint>

#include <glm/mat4x3.hpp>

#include "platform/core/Color.h"
#include "platform/gfx/Object3D.h"
#include "platform/gfx/TextLayout.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Platform {

class DrawList;

/// An object that is seen: unlit, tinted and blended, from both sides. There is no depth test: a higher sorting order
/// draws later, then the nearer object, then the younger one.
class Drawable3D : public Object3D {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { Change(_sortingOrder, order); }
    /// Rises with every drawable made.
    uint64_t Serial() const { return _serial; }

    /// `toScreen` is the camera's screen matrix times the object's world matrix.
    virtual void Draw(DrawList& list, const glm::mat4x3& toScreen) const = 0;

    const Drawable3D* AsDrawable() const final { return this; }

protected:
    Drawable3D();

private:
    Color _color = kWhite;
    int _sortingOrder = 0;
    uint64_t _serial;
};

struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;
    };

    std::vector<Vertex> vertices;
    /// Three indexes each.
    std::vector<uint16_t> triangles;
};

/// A mesh with a texture; solid without one.
class MeshObject final : public Drawable3D {
public:
    explicit MeshObject(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(const TexturePtr& texture) { Change(_texture, texture); }

    void Draw(DrawList& list, const glm::mat4x3& toScreen) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
    TexturePtr _texture;
};

/// Text in the object's xy plane, read from −z. It is empty, plain and centred on the origin at first.
class TextMesh final : public Drawable3D {
public:
    TextMesh();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// A tenth of the em.
    void SetCharacterSize(float size) { Change(_characterSize, size); }
    /// A null font is the built-in one.
    void SetFont(const Font* font, FontStyle style);
    /// Which point of the text lies on the origin, and how its lines align.
    void SetAlign(Align align);
    void SetMarkup(bool markup);

    void Draw(DrawList& list, const glm::mat4x3& toScreen) const override;

private:
    void LayOut();

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    float _characterSize = 0.1f;
};

}  // namespace Devaze::Platform
