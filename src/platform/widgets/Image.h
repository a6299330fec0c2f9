#pragma once

#include "platform/core/Color.h"
#include "platform/gfx/Texture.h"
#include "platform/widgets/Node.h"

namespace Devaze::Platform {

/// A tinted sprite stretched over the node, nine-sliced when the sprite has a border. Without a sprite it is a solid
/// rectangle. White at first.
class Image : public Node {
public:
    const Sprite& GetSprite() const { return _sprite; }
    Color GetColor() const { return _color; }

    Image& SetSprite(Sprite sprite);
    Image& SetColor(Color color);
    Image& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

    /// Draws the sprite as large as fits the rectangle with its own proportions, aligned by the pivot.
    Image& SetKeepAspect(bool keep = true);
    /// Draws only this share of a full turn, starting at the top.
    Image& SetRadialFill(float amount, bool clockwise = true);

    /// Off: this image is not drawn and takes no taps, while its children still do.
    Image& SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

protected:
    void Paint(const Painting& painting) const override;
    bool IsOpaque() const override;
    bool StopsTaps() const override { return _visible && TakesTaps(); }

private:
    friend class Control;

    Rect DrawnArea(Rect rect) const;

    Sprite _sprite;
    Color _color = kWhite;
    Color _stateTint = kWhite;
    float _fill = 1;
    mutable std::optional<bool> _spriteIsOpaque;
    bool _clockwise = true;
    bool _keepAspect = false;
    bool _visible = true;
};

}  // namespace Devaze::Platform
