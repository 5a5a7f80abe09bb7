/*
 * Finds which enabled colliders a moving circle or box meets. Each public function packs its
 * question into a `Cast`, whose `Run` filters by layer, measures the way with `Hull::TravelTo` and
 * reports each hit, for `First` to keep the nearest or `All` to sort them. A ray is a circle of
 * radius 0. A query walks the whole list of running colliders, so its cost grows with their
 * number.
 */
#include "platform/Physics.h"

#include "platform/scene/SceneObject.h"

namespace Physics {
namespace {

/// The contact is looked for from just before the touch. Rounding may carry the touch itself inside the collider, and a
/// fighter set down on that point would stand a hair below the floor.
constexpr float STEP_BACK = 0.0005f;

struct Cast {
    Hull Shape;
    Vec2 Centre;
    Vec2 Direction;
    float Distance;
    LayerMask Layers;

    template <class Report>
    void Run(Report report) const {
        // Distances are in world units, whatever the length of `Direction`. A zero heading finds
        // only what is touched at the start.
        const Vec2 heading = Normalized(Direction);
        for (const Handle<Collider>& collider : Collider::Running()) {
            if (!Layers.Contains(collider->Object().Layer)) continue;
            const Hull target = collider->WorldHull();
            if (const std::optional<float> travel = Shape.TravelTo(target, heading, Distance)) {
                // After a travel of 2 the contact is sought from 1.9995 along the way. At 0 the
                // maximum keeps it from starting behind `Centre`.
                report(
                    Hit{collider, target.NearestTo(Centre + heading * std::max(0.0f, *travel - STEP_BACK)), *travel});
            }
        }
    }

    std::optional<Hit> First() const {
        std::optional<Hit> first;
        Run([&](const Hit& hit) {
            // On a tie the collider enabled first stays.
            if (!first || hit.Distance < first->Distance) first = hit;
        });
        return first;
    }

    std::vector<Hit> All() const {
        std::vector<Hit> hits;
        Run([&](const Hit& hit) {
            // Equal distances go in behind one another, so ties keep the order of enabling.
            hits.insert(std::ranges::upper_bound(hits, hit.Distance, {}, &Hit::Distance), hit);
        });
        return hits;
    }
};

}  // namespace

std::optional<Hit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

std::optional<Hit> CircleCast(Vec2 centre, float radius, Vec2 direction, float distance, LayerMask layers) {
    return Cast{Hull::Circle(centre, radius), centre, direction, distance, layers}.First();
}

std::optional<Hit> BoxCast(Vec2 centre, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask layers) {
    return Cast{Hull::Box(Affine::From(centre, degrees), size), centre, direction, distance, layers}.First();
}

std::vector<Hit> RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCastAll(origin, 0, direction, distance, layers);
}

std::vector<Hit> CircleCastAll(Vec2 centre, float radius, Vec2 direction, float distance, LayerMask layers) {
    return Cast{Hull::Circle(centre, radius), centre, direction, distance, layers}.All();
}

std::vector<Hit> BoxCastAll(Vec2 centre, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask layers) {
    return Cast{Hull::Box(Affine::From(centre, degrees), size), centre, direction, distance, layers}.All();
}

}  // namespace Physics
