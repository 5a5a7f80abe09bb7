/*
 * Draws the shade as a grid of quads whose corners carry their own opacity, worked out from the
 * distance to the active spotlights.
 */
#include "battle/tutorial/SpotlightShade.h"

#include "platform/render/Painter.h"

REGISTER_COMPONENT(SpotlightShade)

float SpotlightShade::DarknessAt(Vec2 canvasPoint) const {
    constexpr float CORNER_RADIUS = 40;

    float darkness = 1;
    for (const Handle<SceneObject>& spotlight : Spotlights) {
        if (!spotlight->IsActive()) continue;
        const Rect lit = spotlight->WorldRect();
        // Distance is measured from a core shrunk by the radius, which rounds the corners. With a
        // half width of 100, a point 160 to the side lies 60 beyond the edge, and the default
        // margins make it half dark.
        const Vec2 core = glm::max(lit.Size() / 2.0f - CORNER_RADIUS, Vec2(0));
        const Vec2 outside = glm::max(glm::abs(canvasPoint - lit.Centre()) - core, Vec2(0));
        // Multiplying keeps a point clear if any one spotlight lights it fully.
        darkness *= glm::smoothstep(Margin, Margin + Feather, glm::length(outside) - CORNER_RADIUS);
    }
    return darkness;
}

void SpotlightShade::Draw(Painter& painter) const {
    constexpr float CELL_SIZE = 24;

    const Rect rect = Object().LocalRect();
    const glm::ivec2 cells = glm::ceil(rect.Size() / CELL_SIZE);
    const auto corner = [&](int column, int row) {
        const Vec2 point = rect.At(Vec2(column, row) / Vec2(cells));
        // The distance needs the point in the canvas, not in the object.
        return Painter::Corner{point, {}, Tint.WithAlpha(Tint.a * DarknessAt(painter.Model.Point(point)))};
    };
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            const Painter::Corner quad[] = {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                            corner(column, row + 1)};
            painter.Polygon(nullptr, quad);
        }
    }
}
