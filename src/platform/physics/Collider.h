#pragma once

#include <vector>

#include <boost/describe.hpp>

#include "platform/physics/Hull.h"
#include "platform/scene/Component.h"

/// A shape that the queries of `Physics` can hit. Its fields are in its object's own space, so the object's scale, turn
/// and mirroring apply. Its layer and its tag are its object's.
class Collider : public Component {
public:
    Vec2 Offset;

    /// The rectangle around the shape in the world. While the collider is disabled or its object inactive, it has no
    /// size and lies at the shape's centre.
    Rect Bounds() const;
    virtual Hull WorldHull() const = 0;

    /// The colliders that are running, in the order in which they were enabled.
    static const std::vector<Handle<Collider>>& Running();

protected:
    /// The object's placement in the world, moved to the shape's centre.
    Affine Placement() const;

private:
    void OnEnable() final;
    void OnDisable() final;
};
BOOST_DESCRIBE_STRUCT(Collider, (), (Offset))

class BoxCollider final : public Collider {
public:
    Vec2 Size{1, 1};

    Hull WorldHull() const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider, (Collider), (Size))

/// It stays round under an uneven scale, by taking the larger of the two.
class CircleCollider final : public Collider {
public:
    float Radius = 0.5f;

    Hull WorldHull() const override;
};
BOOST_DESCRIBE_STRUCT(CircleCollider, (Collider), (Radius))

/// A box whose shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    Vec2 Size{1, 2};

    Hull WorldHull() const override;
};
BOOST_DESCRIBE_STRUCT(CapsuleCollider, (Collider), (Size))
