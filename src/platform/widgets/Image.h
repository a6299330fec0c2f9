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
    /// Off: a sprite with a border is stretched whole like any other.
    Image& SetSliced(bool sliced);
    /// Draws only this share of a full turn, starting at the top.
    Image& SetRadialFill(float amount, bool clockwise = true);

    /// Off: this image is not drawn and takes no taps, while its children still do.
    Image& SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

private:
    Sprite _sprite;
    Color _color = kWhite;
    bool _visible = true;
};

}  // namespace Devaze::Platform
