/*
 * Keeps the components' hooks in step with the tree. Refresh first switches the activity flags of
 * a whole tree, then wakes, enables or disables each component whose object changed. An enabled
 * component enters one list per phase, and Run walks the list of its phase, calls the hook and
 * afterwards drops the entries that no longer belong. Destruction is only noted down at first;
 * RunDestruction retires and frees what has come due.
 */
#include "platform/scene/Lifecycle.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"

namespace {

struct Doomed {
    Handle<SceneObject> Object;
    double At;
};

std::vector<Doomed> sDoomed;

// All components are gathered before the first call, so a hook that rearranges the tree does not
// disturb the walk. IsRunning is asked just before each call, which passes over a component that
// an earlier hook has disabled.
template <class Call>
void ForEachRunning(Call call) {
    std::vector<Handle<Component>> all;
    for (SceneObject* root : Scenes::Roots()) {
        std::ranges::copy(root->GetAllInChildren<Component>(), std::back_inserter(all));
    }
    for (const Handle<Component>& component : all) {
        if (component->IsRunning()) Guarded(typeid(*component.Get()), [&] { call(*component); });
    }
}

}  // namespace

std::vector<Handle<Component>>& Lifecycle::Listed(Component::Phase phase) {
    static std::vector<Handle<Component>> lists[Component::PHASE_COUNT];
    return lists[phase];
}

void Lifecycle::Propagate(SceneObject& object, std::vector<Handle<Component>>& affected) {
    // Without a parent only a scene's root counts as active, so a template stays inactive whatever
    // its own switch says.
    const bool active = object.mIsActive && (object.mParent ? object.mParent->mIsActiveInScene : object.mIsSceneRoot);
    // What lies below depends on this object only through this flag, so an unchanged flag ends the
    // descent.
    if (std::exchange(object.mIsActiveInScene, active) == active) return;
    if (active) BeginShowing(object);
    for (Component& component : object.Components()) {
        // Routines end when their object leaves the scene; disabling just the component lets them
        // go on.
        if (!active) RoutineRun::StopAll(component);
        affected.push_back(&component);
    }
    for (SceneObject& child : object.Children()) Propagate(child, affected);
}

void Lifecycle::BeginShowing(SceneObject& object) {
    ++object.mShowings;
    object.mShownAt = Application::IsInFrame() ? Time::UnscaledNow() : -std::numeric_limits<double>::infinity();
    object.mCameByItself = Application::IsInFrame() && !Input::IsAnswering();
}

void Lifecycle::Refresh(SceneObject& object) {
    // The whole tree is switched before any hook runs, because hooks rearrange it.
    std::vector<Handle<Component>> affected;
    Propagate(object, affected);
    for (const Handle<Component>& component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.Object();
    // The flag is set before the call, so a hook that leads back here cannot wake the component
    // twice. Waking does not ask whether the component is enabled.
    if (object.mIsActiveInScene && !std::exchange(component.mHasWoken, true)) {
        Guarded(typeid(component), [&] { component.OnWake(); });
    }

    // Worked out after OnWake, which may have switched the component or its object off.
    const bool running = object.mIsActiveInScene && component.mIsEnabled;
    if (std::exchange(component.mIsRunning, running) == running) return;
    if (!running) {
        Guarded(typeid(component), [&] { component.OnDisable(); });
        return;
    }

    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        // A component may still be listed from before it was disabled, and a second entry would
        // call its hook twice. With listed bits 001 and unwanted bits 100, only phase 1 of the
        // first three is added.
        if ((component.mListedPhases | component.mUnwantedPhases) & 1 << phase) continue;
        component.mListedPhases |= 1 << phase;
        Listed(static_cast<Component::Phase>(phase)).push_back(&component);
    }
    Guarded(typeid(component), [&] { component.OnEnable(); });
}

void Lifecycle::Open(SceneObject& root) {
    root.mIsSceneRoot = true;
    Refresh(root);
}

void Lifecycle::Retire(SceneObject& object) {
    object.SetActive(false);
    for (const Handle<Component>& component : object.GetAllInChildren<Component>(Inactive::Include)) {
        // What never woke gets no farewell.
        if (component->mHasWoken) Guarded(typeid(*component.Get()), [&] { component->OnDestroy(); });
    }
    // One of those hooks may have shown it again, and nothing may still be running when it goes.
    object.SetActive(false);
    // While the objects are still there: a routine's locals may refer to them.
    RoutineRun::Sweep();
}

void Lifecycle::ScheduleDestruction(SceneObject& object, float gameSeconds) {
    // With 0 seconds the time lies just before now, so the next RunDestruction takes the object.
    sDoomed.push_back({&object, Time::Now() + gameSeconds - Time::TOLERANCE});
}

void Lifecycle::Run(Component::Phase phase, void (Component::*hook)()) {
    const bool isStart = phase == Component::Starting;
    auto& list = Listed(phase);
    // By index: the list grows while hooks create objects.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        // OnStart is due only before mHasStarted is set and the other hooks only after it, so a
        // component enabled in mid-frame gets no OnFrame until RunStarts has reached it.
        if (!component || !component->mIsRunning || component->mHasStarted == isStart) continue;
        if (isStart) {
            component->mHasStarted = true;
            // Makes the clean-up below drop the entry and keeps Refresh from listing it again, so
            // enabling a component anew does not repeat OnStart.
            component->mUnwantedPhases |= 1 << phase;
        }
        Guarded(typeid(*component), [&] { (component->*hook)(); });
    }
    // Entries go only after the walk, which counts by index. Clearing the listed bit lets Refresh
    // add the component again when it is next enabled.
    std::erase_if(list, [phase](const Handle<Component>& component) {
        if (!component) return true;
        if (component->mIsRunning && !(component->mUnwantedPhases & 1 << phase)) return false;
        component->mListedPhases &= ~(1 << phase);
        return true;
    });
}

void Lifecycle::RunStarts() {
    Run(Component::Starting, &Component::OnStart);
}

void Lifecycle::RunFrame() {
    Run(Component::Frame, &Component::OnFrame);
}

void Lifecycle::RunAnimation() {
    Run(Component::Animate, &Component::OnAnimate);
}

void Lifecycle::RunPhysicsStep() {
    Run(Component::PhysicsStep, &Component::OnPhysicsStep);
}

void Lifecycle::RunLateFrame() {
    Run(Component::LateFrame, &Component::OnLateFrame);
}

void Lifecycle::RunDestruction() {
    // By index: taking leave of one object may doom another.
    for (std::size_t i = 0; i < sDoomed.size(); ++i) {
        // A copy, because a hook that dooms another object may move the vector's contents.
        const Doomed doomed = sDoomed[i];
        if (!doomed.Object || doomed.At > Time::Now()) continue;
        Retire(*doomed.Object);
        // The returned pointer is dropped, which frees the object and all below it. Other entries
        // for the same object then hold an empty handle and are skipped.
        doomed.Object->Detach();
    }
    std::erase_if(sDoomed, [](const Doomed& doomed) { return !doomed.Object; });
    RoutineRun::Sweep();
}

void Lifecycle::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}
