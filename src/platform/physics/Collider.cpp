/*
 * Lists the enabled colliders for the physics queries and turns each one's local fields into a
 * `Hull` in the world. The shapes start from `Placement` and are computed anew at each call, so a
 * moved object needs no update here.
 */
#include "platform/physics/Collider.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(CircleCollider)
REGISTER_COMPONENT(CapsuleCollider)

namespace {

std::vector<Handle<Collider>> sRunning;

}  // namespace

Rect Collider::Bounds() const {
    // Not IsRunning: a neighbour that wakes before this collider may already measure it.
    if (IsEnabled() && Object().IsActiveInScene()) return WorldHull().Bounds();
    return Rect::Around(Placement().Origin, Vec2());
}

const std::vector<Handle<Collider>>& Collider::Running() {
    return sRunning;
}

Affine Collider::Placement() const {
    // Multiplied on the right, `Offset` is scaled and turned along with the object.
    return Object().LocalToWorld() * Affine{.Origin = Offset};
}

void Collider::OnEnable() {
    sRunning.push_back(this);
}

void Collider::OnDisable() {
    std::erase(sRunning, this);
}

Hull BoxCollider::WorldHull() const {
    return Hull::Box(Placement(), Size);
}

Hull CircleCollider::WorldHull() const {
    const Affine placement = Placement();
    return Hull::Circle(placement.Origin, Radius * std::max(glm::length(placement.X), glm::length(placement.Y)));
}

Hull CapsuleCollider::WorldHull() const {
    const Affine placement = Placement();
    Vec2 across = placement.X * Size.x / 2.0f;
    Vec2 along = placement.Y * Size.y / 2.0f;
    if (glm::length(across) > glm::length(along)) std::swap(across, along);
    const float radius = glm::length(across);
    // An unscaled size of 1 by 2 gives a radius of 0.5 and ends 0.5 from the centre, 2 long in
    // all.
    const Vec2 toEnd = along - Normalized(along) * radius;
    return {{placement.Origin - toEnd, placement.Origin + toEnd}, 2, radius};
}
