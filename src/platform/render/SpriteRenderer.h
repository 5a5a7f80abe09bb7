#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

/// Draws a sprite in the world with its pivot on the object. Without a sprite it draws a solid rectangle of `Size`.
class SpriteRenderer final : public Drawable {
public:
    Sprite Picture;
    /// In world units before the object's scale. Zero means the sprite's own size.
    Vec2 Size;
    bool FlipX = false;
    /// How often the picture repeats across the rectangle.
    Vec2 TextureScale{1};
    /// How far the picture is scrolled, in its own widths and heights. It wraps around.
    Vec2 TextureOffset;

    /// The rectangle that is covered in the world.
    Rect Bounds() const;
    void Draw(Painter& painter) const override;

private:
    Rect LocalBounds() const;
};
BOOST_DESCRIBE_STRUCT(SpriteRenderer, (Drawable), (Picture, Size, FlipX, TextureScale, TextureOffset))
