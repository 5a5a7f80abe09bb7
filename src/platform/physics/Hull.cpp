#include "platform/physics/Hull.h"

#include <box2d/b2_distance.h>

namespace {

/// Shapes this close count as touching. It is well above the rounding of positions at the arena's far ends.
constexpr float TOUCHING = 0.001f;
constexpr int MAX_ADVANCES = 32;

/// The nearest points of two hulls' polygons, their radii aside.
struct Nearest {
    Vec2 OnFirst;
    Vec2 OnSecond;
    float Distance;
};

Nearest FindNearest(const Hull& first, Vec2 firstMovedBy, const Hull& second) {
    const auto cornersOf = [](const Hull& hull, Vec2 offset) {
        std::array<b2Vec2, std::tuple_size_v<decltype(hull.Corners)>> corners;
        std::ranges::transform(hull.Corners, corners.begin(),
                               [&](Vec2 p) { return b2Vec2(p.x + offset.x, p.y + offset.y); });
        return corners;
    };
    const auto firstCorners = cornersOf(first, firstMovedBy);
    const auto secondCorners = cornersOf(second, Vec2());

    b2DistanceInput input;
    input.proxyA.Set(firstCorners.data(), first.CornerCount, 0);
    input.proxyB.Set(secondCorners.data(), second.CornerCount, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {{output.pointA.x, output.pointA.y}, {output.pointB.x, output.pointB.y}, output.distance};
}

}  // namespace

Hull Hull::Box(const Affine& placement, Vec2 size) {
    const auto corner = [&](float x, float y) { return placement.Point(Vec2(x, y) * size / 2.0f); };
    return {{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, 4};
}

Rect Hull::Bounds() const {
    Rect bounds{Corners[0], Corners[0]};
    for (int i = 1; i < CornerCount; ++i) bounds = {glm::min(bounds.Min, Corners[i]), glm::max(bounds.Max, Corners[i])};
    return {bounds.Min - Radius, bounds.Max + Radius};
}

Vec2 Hull::NearestTo(Vec2 point) const {
    return MoveTowards(FindNearest(*this, Vec2(), Circle(point, 0)).OnFirst, point, Radius);
}

// Each round moves up to the line that separates the two shapes, which can never overshoot. Box2D's own shape cast is
// of no use here: it stops a skin's width off, and misses what overlaps at the start.
std::optional<float> Hull::TravelTo(const Hull& other, Vec2 direction, float distance) const {
    float travelled = 0;
    for (int round = 0; round < MAX_ADVANCES; ++round) {
        const Nearest nearest = FindNearest(*this, direction * travelled, other);
        const float gap = nearest.Distance - Radius - other.Radius;
        if (gap <= TOUCHING) return travelled;

        const float closingRate = glm::dot(direction, nearest.OnSecond - nearest.OnFirst) / nearest.Distance;
        if (!(closingRate > 0) || travelled >= distance) break;
        travelled = std::min(distance, travelled + gap / closingRate);
    }
    return std::nullopt;
}
