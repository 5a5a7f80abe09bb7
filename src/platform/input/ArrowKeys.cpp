#include "platform/input/ArrowKeys.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Layout.h"

REGISTER_COMPONENT(ArrowKeys)

namespace {

/// How far off the focus's line a neighbour may lie, in the focus's sizes.
constexpr float LINE_TOLERANCE = 0.5f;

/// The control beside `focus` in `direction`: the nearest whose centre lies ahead, within the focus's row or column.
Handle<SceneObject> Beside(const Button& focus, std::span<const Handle<Button>> controls, Vec2 direction) {
    const Rect home = focus.Object().WorldRect();
    const Vec2 across(direction.y, direction.x);
    const float tolerance = glm::dot(glm::abs(across), home.Size()) * LINE_TOLERANCE;

    Handle<SceneObject> nearest;
    float nearestAhead = 0;
    for (const Handle<Button>& control : controls) {
        if (!control || &*control == &focus || !control->Interactable || !control->Object().IsActiveInScene()) continue;
        const Vec2 offset = control->Object().WorldRect().Centre() - home.Centre();
        const float ahead = glm::dot(offset, direction);
        if (ahead <= 0 || std::abs(glm::dot(offset, across)) > tolerance) continue;
        if (!nearest || ahead < nearestAhead) {
            nearest = &control->Object();
            nearestAhead = ahead;
        }
    }
    return nearest;
}

}  // namespace

void ArrowKeys::Focus(Handle<Button> focus, std::span<const Handle<Button>> controls) {
    mFocus = focus;
    mControls.assign(controls.begin(), controls.end());
    Layout::ArrangeAll();
    Place();
}

void ArrowKeys::OnLateFrame() {
    if (mFocus) Place();
}

void ArrowKeys::Place() {
    const std::array<std::pair<Handle<SceneObject>, Vec2>, 4> bindings = {
        {{Left, {-1, 0}}, {Right, {1, 0}}, {Up, {0, 1}}, {Down, {0, -1}}}};
    for (const auto& [binding, direction] : bindings) {
        if (!binding) continue;
        const Handle<SceneObject> place =
            mFocus->Object().IsActiveInScene() ? Beside(*mFocus, mControls, direction) : nullptr;
        const Handle<SceneObject> home = place ? place : Handle<SceneObject>(&Object());
        if (binding->Parent() == home && binding->IsActive() == !!place) continue;
        // Off first: a key held on the old place lets go of it without a click.
        binding->SetActive(false);
        binding->SetParent(home, Keep::Local);
        binding->SetActive(!!place);
    }
}
