#pragma once

#include <limits>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Whether a reparented object keeps its place in the world or its local values.
enum class Keep { World, Local };

/// Whether a search also looks at objects that are not active in their scene.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a placement, and the components and children that it owns.
///
/// Every object is also an anchored rectangle. In the world its size is zero and that makes no difference; in the
/// interface its position counts from its anchors in the parent's rectangle.
class SceneObject final : public Entity {
public:
    /// A new empty object under `parent`, or at the top of the active scene.
    static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = nullptr);

    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
    std::string Tag;
    int Layer = 0;

    // Life.

    bool IsActive() const { return mIsActive; }
    /// Active itself, and so are all its ancestors.
    bool IsActiveInScene() const { return mIsActiveInScene; }
    /// How many times it has come into the scene, by its own activation or by that of what holds it: a screen that is
    /// closed and opened again counts once more.
    std::uint32_t Showings() const { return mShowings; }
    /// The unscaled time at which its current showing began; minus infinity for one that began between frames, as what
    /// is set up before the first frame has been there before anybody looked.
    double ShownAt() const { return mShownAt; }
    /// Whether its current showing began in a frame by itself, rather than in answer to a finger or a key
    /// (`Input::IsAnswering`).
    bool CameByItself() const { return mCameByItself; }
    void SetActive(bool active);
    /// Destroys the object with its children at the end of the frame. Doing so twice is harmless.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// A copy under `parent`, or at the top of the active scene. Described fields are copied, and references among
    /// them to anything inside this object lead to its counterpart in the copy.
    Handle<SceneObject> Clone(Handle<SceneObject> parent = nullptr) const;

    // Hierarchy.

    /// Null at the top of a scene.
    Handle<SceneObject> Parent() const;
    /// A null parent is the top of the active scene.
    void SetParent(Handle<SceneObject> parent, Keep keep = Keep::World);
    /// The children as `SceneObject&`. The list must not be changed while it is walked.
    auto Children() const {
        return mChildren | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
    }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Handle<SceneObject> Child(int index) const { return mChildren.at(index).get(); }
    /// The child of that name, or the descendant at a path such as "Panel/Title"; null if there is none.
    Handle<SceneObject> Find(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Makes this its parent's last child, which the interface draws over the others.
    void BringToFront();

    /// Visits this object and everything below it, parents first and children in order.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->ForEachInTree(visit);
    }

    // Components.

    /// Adds a component, which wakes before this returns if the object is active.
    template <class T>
    Handle<T> Add() {
        auto component = std::make_unique<T>();
        const Handle<T> handle = component.get();
        Attach(std::move(component));
        return handle;
    }

    auto Components() const {
        return mComponents | std::views::transform([](const auto& component) -> Component& { return *component; });
    }

    /// The first component that is a `T`, or null.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first `T` on this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !mParent ? own : mParent->GetInParents<T>();
    }

    /// The first `T` on this object or below it.
    template <class T>
    Handle<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !mIsActiveInScene) return nullptr;
        Handle<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < mChildren.size(); ++i) found = mChildren[i]->GetInChildren<T>(inactive);
        return found;
    }

    /// Every `T` on this object and below it, in hierarchy order.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Handle<T>> all;
        ForEachInTree([&](SceneObject& object) {
            if (inactive == Inactive::Skip && !object.mIsActiveInScene) return;
            for (Component& component : object.Components()) {
                if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
            }
        });
        return all;
    }

    // Placement. Depth adds up through the hierarchy and is neither scaled nor mirrored.

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    /// Keeps the depth.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);

    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// The product of the scales down to this object, signs included.
    Vec3 WorldScale() const { return World().Scale; }

    /// The turn about the view axis, in degrees.
    float Angle() const { return World().Angle; }
    float LocalAngle() const { return mAngle; }
    /// Also undoes a half turn.
    void SetLocalAngle(float degrees);
    /// Turns the object about its own view axis.
    void Rotate(float degrees);
    /// The axes in the world. They ignore negative scale.
    Vec3 Right() const;
    Vec3 Up() const;
    /// Straight left is a half turn about the vertical axis, which mirrors the object and keeps up up. Any other
    /// direction is a turn about the view axis. A zero vector changes nothing.
    void SetRight(Vec2 direction);

    const Affine& LocalToWorld() const { return World().Matrix; }
    Vec3 TransformPoint(Vec3 local) const { return {LocalToWorld().Point(local), Position().z + local.z}; }

    // The rectangle. Anchors and pivot are shares of a rectangle: (0, 0) is its bottom left and (1, 1) its top right.

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    /// Where the pivot lies, counted from the anchors.
    Vec2 AnchoredPosition() const { return mOffset; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const { return World().Size; }
    /// Keeps the anchors: where they are apart, the size goes on changing with the parent's.
    void SetSize(Vec2 size);
    /// Places the four edges that far inside their anchors.
    void SetInsets(float left, float bottom, float right, float top);
    /// The rectangle in the object's own space, in which the pivot is the origin.
    Rect LocalRect() const { return {-mPivot * Size(), (1.0f - mPivot) * Size()}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

private:
    friend class Lifecycle;
    friend class TemplateBuilder;

    struct WorldPlacement {
        Affine Matrix;
        float Depth = 0;
        float Angle = 0;
        bool IsHalfTurned = false;
        Vec3 Scale{1};
        Vec2 Size;
    };

    void Attach(std::unique_ptr<Component> component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();

    const WorldPlacement& World() const {
        if (mIsPlacementStale) Place();
        return mWorld;
    }
    void Place() const;
    void InvalidatePlacement();
    void SetWorldTurn(float angle, bool isHalfTurned);
    Vec2 AnchorOrigin() const;
    Vec2 AnchorSpan() const;

    SceneObject* mParent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    bool mIsActive = true;
    bool mIsActiveInScene = false;
    std::uint32_t mShowings = 0;
    double mShownAt = -std::numeric_limits<double>::infinity();
    bool mCameByItself = false;
    bool mIsSceneRoot = false;

    Vec3 mOffset;
    Vec3 mScale{1};
    float mAngle = 0;
    bool mIsHalfTurned = false;
    Vec2 mAnchorMin{0.5f}, mAnchorMax{0.5f}, mPivot{0.5f};
    /// The size beyond the span of the anchors.
    Vec2 mExtraSize;
    mutable WorldPlacement mWorld;
    mutable bool mIsPlacementStale = true;
};

/// Destroys the object, or the component's object, if it still exists.
template <class T>
void Destroy(const Handle<T>& target) {
    if (!target) return;
    if constexpr (std::same_as<T, SceneObject>) {
        target->Destroy();
    } else {
        target->Object().Destroy();
    }
}
