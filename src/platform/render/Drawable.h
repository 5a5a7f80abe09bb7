#pragma once

#include "platform/Reflection.h"
#include "platform/scene/Component.h"

/// What becomes of a texture's colours before they are tinted.
enum class Material {
    Normal,
    Grey,
    /// Only the shape is kept, in the tint.
    Silhouette,
};
BOOST_DESCRIBE_ENUM(Material, Normal, Grey, Silhouette)

/// A component that is seen while it runs. In the world the order is `SortingOrder`, then depth from far to near,
/// then the hierarchy. Below a `Canvas` it is the hierarchy alone, so any drawable can be part of the interface.
class Drawable : public Component {
public:
    Color Tint;
    Material Finish = Material::Normal;
    /// Adds light to what lies behind instead of covering it.
    bool Additive = false;
    int SortingOrder = 0;

    /// The painter comes set to the object's own space and to this component's finish and blending.
    virtual void Draw(Painter& painter) const = 0;
};
BOOST_DESCRIBE_STRUCT(Drawable, (), (Tint, Finish, Additive, SortingOrder))
