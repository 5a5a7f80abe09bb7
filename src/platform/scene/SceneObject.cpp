/*
 * Carries out changes to the object tree, in which each object owns its children and components.
 * Adopt and Detach move that ownership and run no hooks; the public methods call
 * Lifecycle::Refresh afterwards, when the tree is in its new shape. Destruction is only scheduled
 * here, so an object outlives the call that dooms it.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TemplateBuilder.h"

namespace {

SceneObject& OrActiveScene(Handle<SceneObject> parent) {
    return parent ? *parent : Scenes::ActiveRoot();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    mIsEnabled = enabled;
    Lifecycle::Refresh(*this);
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& object = OrActiveScene(parent).Adopt(std::make_unique<SceneObject>(std::move(name)));
    Lifecycle::Refresh(object);
    return &object;
}

void SceneObject::SetActive(bool active) {
    mIsActive = active;
    Lifecycle::Refresh(*this);
}

void SceneObject::Destroy() {
    DestroyAfter(0);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Lifecycle::ScheduleDestruction(*this, gameSeconds);
}

Handle<SceneObject> SceneObject::Clone(Handle<SceneObject> parent) const {
    SceneObject& copy = OrActiveScene(parent).Adopt(TemplateBuilder::Copy(*this));
    // The copy is complete and in its place before any of its components wakes.
    Lifecycle::Refresh(copy);
    return &copy;
}

Handle<SceneObject> SceneObject::Parent() const {
    // The scene's root stays hidden: an object right below it reports no parent.
    return mParent && !mParent->mIsSceneRoot ? mParent : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
    SceneObject& holder = OrActiveScene(parent);
    // Checked before anything moves, as the tree would otherwise end up owning itself. This also
    // catches an object given as its own parent.
    if (holder.IsWithin(*this)) throw std::logic_error("\"" + Name + "\" cannot be put below itself");

    // A copy, taken while the old parent still determines it; World() returns a cache that the
    // move makes stale.
    const WorldPlacement before = World();
    const Vec3 position = Position();
    holder.Adopt(Detach());
    if (keep == Keep::World) {
        const Vec3 outer = holder.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of scale 2 becomes 3. Where the parent's scale is
            // 0 the local value stays. SetWorldTurn then marks the placement stale for this direct
            // write too.
            if (outer[axis] != 0) mScale[axis] = before.Scale[axis] / outer[axis];
        }
        SetWorldTurn(before.Angle, before.IsHalfTurned);
        SetPosition(position);
    }
    // The activity flags have not changed so far, so a move between two active parents runs no
    // hooks and stops no routines.
    Lifecycle::Refresh(*this);
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (SceneObject& child : Children()) {
        // The first child of that name decides: for "Panel/Title", a second "Panel" is not
        // searched when the first has no "Title".
        if (child.Name == path.substr(0, slash))
            return slash == path.npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = mParent->mChildren;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, mParent->ChildCount() - 1);
    // Only the objects between the two places shift by one. Moving A in A B C D to index 2 gives B
    // C A D; moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::BringToFront() {
    SetSiblingIndex(mParent->ChildCount() - 1);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *mComponents.emplace_back(std::move(component));
    // Both fields are set before Refresh, which reads the object and may run OnWake and OnEnable
    // at once.
    added.mObject = this;
    added.mType = ComponentType::Find(typeid(added));
    Lifecycle::Refresh(added);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->mParent = this;
    child->InvalidatePlacement();
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy this object. The caller now owns
    // it, and frees the whole tree by letting the pointer go.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(mParent, nullptr)->mChildren.erase(place);
    return self;
}
