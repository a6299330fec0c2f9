/*
 * Hands meshes and text over to a draw list, given the matrix from object space to the screen.
 * Text is laid out anew only when its content or style changes, at one fixed em; its character
 * size enters as a scale while drawing.
 */
#include "platform/gfx/Drawable3D.h"

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {
namespace {

/// The size a text mesh is laid out at, whatever its character size.
constexpr float kLayoutEm = 100;
constexpr float kEmPerCharacterSize = 10;

uint64_t drawablesMade = 0;

}  // namespace

Drawable3D::Drawable3D() : _serial(drawablesMade++) {}

void MeshObject::Draw(DrawList& list, const glm::mat4x3& toScreen) const {
    static std::vector<DrawList::Vertex> projected;  // kept for its memory
    projected.clear();
    for (const auto& [position, uv] : _mesh->vertices) projected.push_back({toScreen * glm::vec4(position, 1), uv});
    list.AddTriangles(_texture, GetColor(), projected, _mesh->triangles);
}

TextMesh::TextMesh() : _style{.size = kLayoutEm, .align = Align::Center} {}

void TextMesh::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    LayOut();
}

void TextMesh::SetFont(const Font* font, FontStyle style) {
    _style.font = font;
    _style.style = style;
    LayOut();
}

void TextMesh::SetAlign(Align align) {
    if (Change(_style.align, align)) LayOut();
}

void TextMesh::SetMarkup(bool markup) {
    if (Change(_style.markup, markup)) LayOut();
}

void TextMesh::LayOut() {
    // Empty text leaves the old layout in place, which does no harm because `Draw` returns before
    // it reads it.
    if (!_text.empty()) _layout.Build(_text, _style, {0, 0});
    Redraw();
}

void TextMesh::Draw(DrawList& list, const glm::mat4x3& toScreen) const {
    if (_text.empty()) return;
    // At the default character size this is 0.1 * 10 / 100 = 0.01, so the layout's em of 100
    // becomes one unit.
    const float unit = _characterSize * kEmPerCharacterSize / kLayoutEm;
    list.AddText(_layout, GetColor(), {toScreen[0] * unit, toScreen[1] * unit, toScreen[3]});
}

}  // namespace Devaze::Platform
