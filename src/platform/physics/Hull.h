#pragma once

#include <array>
#include <optional>

#include "platform/Math.h"

/// A convex shape in the world: all that lies within `Radius` of the polygon through its corners. One corner makes a
/// point or a circle, two a capsule and four a box.
struct Hull {
    std::array<Vec2, 4> Corners;
    int CornerCount = 1;
    float Radius = 0;

    static Hull Circle(Vec2 centre, float radius) { return {{centre}, 1, std::abs(radius)}; }
    /// The box of that size around the origin of `placement`.
    static Hull Box(const Affine& placement, Vec2 size);

    Rect Bounds() const;
    /// `point` itself when it is inside.
    Vec2 NearestTo(Vec2 point) const;
    /// How far this can move along a unit or zero vector before it touches `other`, if that is within `distance`.
    std::optional<float> TravelTo(const Hull& other, Vec2 direction, float distance) const;
};
