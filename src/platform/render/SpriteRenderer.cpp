/*
 * Works out the rectangle that a sprite covers and has the painter fill it; `Bounds` and `Draw`
 * both rely on `LocalBounds`, so they agree.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpriteRenderer)

Rect SpriteRenderer::Bounds() const {
    return Object().LocalToWorld().Bounds(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const {
    if (!Picture) return Rect::Around({}, Size);
    // A flip makes the width negative, which mirrors the edges about the pivot: 2 wide with a
    // pivot share of 0.25 runs from 0.5 to -1.5 instead of from -0.5 to 1.5.
    const Vec2 size = (Size == Vec2(0) ? Picture->Bounds().Size() : Size) * Vec2(FlipX ? -1 : 1, 1);
    return {-Picture->PivotShare() * size, (1.0f - Picture->PivotShare()) * size};
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (Picture) {
        painter.Tile(Picture, LocalBounds(), TextureScale, TextureOffset, Tint);
    } else {
        painter.Quad(nullptr, LocalBounds(), {}, Tint, Tint);
    }
}
