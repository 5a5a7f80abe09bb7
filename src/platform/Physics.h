#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

/// Shape queries against the running colliders whose objects are on one of the given layers. There is no simulation:
/// a query sees every object where it is at that moment.
///
/// A cast moves its shape up to `distance` along `direction`, which need not be a unit vector; with no direction or no
/// distance it is an overlap test. Touching counts, at the very end of the way too. The plain forms give the nearest
/// hit and allocate nothing. The `All` forms give one hit for each collider, nearest first. Equally near colliders come
/// in the order in which they were enabled.
namespace Physics {

struct Hit {
    Handle<::Collider> Collider;
    /// The point of the collider nearest the cast shape's centre at the first touch: the centre itself if that is
    /// inside.
    Vec2 Point;
    /// How far the shape had moved; 0 if it overlapped the collider from the start.
    float Distance = 0;
};

std::optional<Hit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
std::optional<Hit> CircleCast(Vec2 centre, float radius, Vec2 direction, float distance, LayerMask layers);
std::optional<Hit> BoxCast(Vec2 centre, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask layers);

std::vector<Hit> RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
std::vector<Hit> CircleCastAll(Vec2 centre, float radius, Vec2 direction, float distance, LayerMask layers);
std::vector<Hit> BoxCastAll(Vec2 centre, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask layers);

}  // namespace Physics
