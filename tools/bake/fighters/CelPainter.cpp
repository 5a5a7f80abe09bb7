/*
 * Paints a drawing through cairo into a raster, in the drawing's own units with y pointing down.
 * PaintCel measures the shapes, leaves a margin for halo and ink, and passes them back to front to
 * one Brush, so later shapes cover and shade earlier ones. A body first lays its cast shadow and
 * ink on what is already there, then composes fill, coats and shading in a group that is cut to
 * its outline.
 */
#include "bake/fighters/CelPainter.h"

#include <cairo.h>

namespace Bake {
namespace {

constexpr Vec4 INK{0x14 / 255.f, 0x10 / 255.f, 0x2b / 255.f, 1};
/// Multiplied in, so that shadows are warm on skin and violet on white.
constexpr Vec4 SHADOW_TINT{0.72f, 0.6f, 0.76f, 1};
constexpr Vec4 CAST_SHADOW{0.16f, 0.06f, 0.3f, 0.3f};
constexpr Vec4 RIM_LIGHT{1, 0.97f, 0.88f, 0.3f};
constexpr Vec2 TOWARDS_LIGHT{0.85f, -0.55f};
// Counted in ink widths, with y pointing down: ink 1.15 wide throws its shadow 2.3 down and about
// 1 back.
constexpr Vec2 CAST_OFFSET{-0.9f, 2};

constexpr float INK_WIDTH = 1.15f;
constexpr float THIN_INK_WIDTH = 0.45f;
/// Shapes narrower than this get finer ink, or buckles and teeth would be all line.
constexpr float FULL_INK_GIRTH = 12;
/// The ink is heavier on the side away from the light, as a brush would leave it.
constexpr float INK_LEAN = 0.25f;
constexpr float SHADOW_SHARE = 0.24f;
constexpr float DEEPEST_SHADOW = 7;
constexpr float RIM_SHARE = 0.3f;
// Also the margin that PaintCel leaves around a drawing. It must hold the ink too, whose mitred
// corners can reach 2.4 * 1.15 = 2.76 beyond the edge, before the lean.
constexpr float HALO_WIDTH = 3.6f;
constexpr int HALO_RINGS = 5;
// The rings overlap, so the halo fades outwards: near the edge all five add up to an alpha of 1 -
// 0.89^5, about 0.44.
constexpr float HALO_RING_ALPHA = 0.11f;
constexpr float FAR = 1000;

/// About the thickness of a shape, however it curves: twice its area over its perimeter, doubled for roundness.
float GirthOf(const Outline& outline) {
    float area = 0;
    float perimeter = 0;
    for (const Contour& contour : outline) {
        float twiceArea = 0;
        Vec2 previous = contour.back();
        for (const Vec2& point : contour) {
            twiceArea += previous.x * point.y - previous.y * point.x;
            perimeter += glm::distance(previous, point);
            previous = point;
        }
        area += std::abs(twiceArea) / 2;
    }
    // A circle of radius 8 and a long strip 8 wide both come to about 12, where ink reaches its
    // full width.
    return perimeter > 0 ? 3 * area / perimeter : 0;
}

class Brush {
public:
    explicit Brush(cairo_t* cairo) : mCairo(cairo) {
        cairo_set_line_join(mCairo, CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(mCairo, 2.4);
    }

    void Draw(const Shape& shape) {
        if (IsBody(shape.Kind)) return DrawBody(shape);
        if (shape.Kind == ShapeKind::Spot) Stroke(shape.Edge, INK, THIN_INK_WIDTH);
        for (int ring = 1; shape.Kind == ShapeKind::Glow && ring <= HALO_RINGS; ++ring) {
            Stroke(shape.Edge, Vec4(Vec3(shape.Fill), HALO_RING_ALPHA),
                   HALO_WIDTH * static_cast<float>(ring) / HALO_RINGS);
        }
        Fill(shape.Edge, shape.Fill);
    }

private:
    void DrawBody(const Shape& body) {
        const float girth = GirthOf(body.Edge);
        const float ink = std::lerp(THIN_INK_WIDTH * 1.4f, INK_WIDTH, Clamp01(girth / FULL_INK_GIRTH));
        if (body.Kind == ShapeKind::Socket) Stroke(body.Edge, INK, THIN_INK_WIDTH * 1.4f);

        cairo_save(mCairo);
        ClipBelowJoint(body);
        // ATOP paints only where there is already something, so the shadow falls on the shapes
        // beneath and not on the empty background. It comes before the ink, which would otherwise
        // be darkened by it.
        cairo_set_operator(mCairo, CAIRO_OPERATOR_ATOP);
        Fill(body.Edge, CAST_SHADOW, CAST_OFFSET * ink);
        cairo_set_operator(mCairo, CAIRO_OPERATOR_OVER);
        Stroke(body.Edge, INK, ink, TOWARDS_LIGHT * -INK_LEAN * ink);
        cairo_restore(mCairo);

        // Painted as a whole and then cut out once, so that its edge is as clean as a single fill's.
        cairo_push_group(mCairo);
        Use(body.Fill);
        cairo_paint(mCairo);
        DrawCoats(body, std::min(girth * SHADOW_SHARE, DEEPEST_SHADOW));
        cairo_pop_group_to_source(mCairo);
        Trace(body.Edge);
        cairo_fill(mCairo);
    }

    // Expects to run inside the caller's group, which cuts the coats to the body and, when popped,
    // also resets the operator left at MULTIPLY. Shadows come last, so that they darken paints,
    // tones and rim alike.
    void DrawCoats(const Shape& body, float shadowDepth) {
        for (const Shape& coat : body.Coats) {
            if (coat.Kind == ShapeKind::Paint) Stroke(coat.Edge, INK, THIN_INK_WIDTH * 1.4f);
            if (coat.Kind != ShapeKind::Shade) Fill(coat.Edge, coat.Fill);
        }
        cairo_save(mCairo);
        ClipBelowJoint(body);
        // Moving the outline away from the light uncovers a strip on the lit side. At a shadow
        // depth of 2.88 it is about 0.86 wide.
        FillOutside(body.Edge, RIM_LIGHT, TOWARDS_LIGHT * -shadowDepth * RIM_SHARE);
        cairo_restore(mCairo);

        // Gathered in a group first, so that a shade overlapping the body's own shadow is
        // multiplied in once, not twice.
        cairo_push_group(mCairo);
        FillOutside(body.Edge, SHADOW_TINT, TOWARDS_LIGHT * shadowDepth);
        for (const Shape& coat : body.Coats) {
            if (coat.Kind == ShapeKind::Shade) Fill(coat.Edge, SHADOW_TINT);
        }
        cairo_pop_group_to_source(mCairo);
        cairo_set_operator(mCairo, CAIRO_OPERATOR_MULTIPLY);
        cairo_paint(mCairo);
    }

    // A clip can only shrink, so callers wrap this in save and restore.
    void ClipBelowJoint(const Shape& body) {
        if (body.Kind == ShapeKind::Solid) return;
        cairo_rectangle(mCairo, -FAR, -INK_WIDTH, 2 * FAR, FAR);
        cairo_clip(mCairo);
    }

    void Use(Vec4 color) { cairo_set_source_rgba(mCairo, color.r, color.g, color.b, color.a); }

    void Trace(const Outline& outline, Vec2 offset = {}) {
        for (const Contour& contour : outline) {
            cairo_new_sub_path(mCairo);
            for (const Vec2& point : contour) cairo_line_to(mCairo, point.x + offset.x, point.y + offset.y);
            cairo_close_path(mCairo);
        }
    }

    void Fill(const Outline& outline, Vec4 color, Vec2 offset = {}) {
        Use(color);
        Trace(outline, offset);
        cairo_fill(mCairo);
    }

    void FillOutside(const Outline& outline, Vec4 color, Vec2 offset) {
        cairo_rectangle(mCairo, -FAR, -FAR, 2 * FAR, 2 * FAR);
        // With the big rectangle in the same path, even-odd leaves the inside of the outline
        // unpainted. The rule must go back to winding for the other fills.
        cairo_set_fill_rule(mCairo, CAIRO_FILL_RULE_EVEN_ODD);
        Fill(outline, color, offset);
        cairo_set_fill_rule(mCairo, CAIRO_FILL_RULE_WINDING);
    }

    /// `width` is the part that shows outside the shape once it has been filled.
    void Stroke(const Outline& outline, Vec4 color, float width, Vec2 offset = {}) {
        Use(color);
        cairo_set_line_width(mCairo, 2 * width);
        Trace(outline, offset);
        cairo_stroke(mCairo);
    }

    cairo_t* mCairo;
};

}  // namespace

CelPicture PaintCel(const Drawing& drawing, float density) {
    Rect bounds = BoundsOf(drawing.front().Edge);
    for (const Shape& shape : drawing) bounds = Joined(bounds, BoundsOf(shape.Edge));
    const Vec2 corner = bounds.Min - HALO_WIDTH;
    const Vec2 texels = glm::ceil((bounds.Size() + 2 * HALO_WIDTH) * density);

    const auto paint = [&](cairo_t* cairo) {
        cairo_scale(cairo, density, density);
        cairo_translate(cairo, -corner.x, -corner.y);
        Brush brush(cairo);
        for (const Shape& shape : drawing) brush.Draw(shape);
    };
    // Taken from the rounded-up size, so that area and texels agree: 20 units at density 2.6 need
    // 70.72 texels, get 71, and cover 27.31 units instead of 27.2.
    const Vec2 farCorner = corner + texels / density;
    return {Raster::FromCairo(static_cast<int>(texels.x), static_cast<int>(texels.y), paint),
            {{corner.x, -farCorner.y}, {farCorner.x, -corner.y}}};
}

}  // namespace Bake
