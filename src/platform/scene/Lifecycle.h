#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

/// Calls the components' hooks, each at its time, and carries out destruction. For the engine's own use.
class Lifecycle {
public:
    /// Brings an object and all below it in line with their switches: wakes, enables and disables what needs it.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);
    /// Makes an object the root of a scene, and wakes what it holds.
    static void Open(SceneObject& root);
    /// Disables and takes leave of everything in a tree, which the caller then frees.
    static void Retire(SceneObject& object);
    static void ScheduleDestruction(SceneObject& object, float gameSeconds);
    /// Counts a new showing of an object that is in the scene, beginning now (`SceneObject::ShownAt`).
    static void BeginShowing(SceneObject& object);

    static void RunStarts();
    static void RunFrame();
    static void RunAnimation();
    static void RunPhysicsStep();
    static void RunLateFrame();
    static void RunDestruction();

    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    static std::vector<Handle<Component>>& Listed(Component::Phase phase);
    static void Run(Component::Phase phase, void (Component::*hook)());
    static void Propagate(SceneObject& object, std::vector<Handle<Component>>& affected);
};
