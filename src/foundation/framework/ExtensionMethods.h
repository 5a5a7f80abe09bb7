/*
 * Small helpers that change, search or reorder what they are given in place and keep no state of
 * their own.
 */
#pragma once

#include "platform/Random.h"
#include "platform/scene/SceneObject.h"

namespace Tessaro::ExtensionMethods {

namespace SceneObjectExtensions {

inline void SetLayerRecursively(SceneObject& obj, int newLayer) {
    obj.ForEachInTree([newLayer](SceneObject& object) { object.Layer = newLayer; });
}

}  // namespace SceneObjectExtensions

namespace TranformExtensions {

/// The first descendant of that name, depth first; or null.
inline Handle<SceneObject> FindDeepChild(const SceneObject& aParent, std::string_view aName) {
    for (SceneObject& child : aParent.Children()) {
        if (child.Name == aName) return &child;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a second child of that name.
        if (const Handle<SceneObject> found = FindDeepChild(child, aName)) return found;
    }
    return nullptr;
}

}  // namespace TranformExtensions

namespace IListExtensions {

template <class List>
void Shuffle(List& list) {
    // With four entries, place 3 swaps with one of 0 to 3, then place 2 with one of 0 to 2. This
    // relies on `Random::Int` excluding its upper bound.
    for (auto count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Int(0, count)], list[count - 1]);
    }
}

}  // namespace IListExtensions
}  // namespace Tessaro::ExtensionMethods

namespace IListExtensions = Tessaro::ExtensionMethods::IListExtensions;
namespace SceneObjectExtensions = Tessaro::ExtensionMethods::SceneObjectExtensions;
namespace TranformExtensions = Tessaro::ExtensionMethods::TranformExtensions;
