#pragma once

#include <cstdint>

#include "platform/Handle.h"

class ComponentType;
class Painter;
class SceneObject;

/// One aspect of a scene object, which owns it. Subclasses override the hooks that they need; the frame calls them in
/// the order in which they are declared here. An exception that leaves a hook is logged, and the game goes on.
class Component : public Entity {
public:
    SceneObject& Object() const { return *mObject; }

    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in its scene.
    bool IsRunning() const { return mIsRunning; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class TemplateBuilder;

    enum Phase : std::uint8_t { Starting, Frame, Animate, PhysicsStep, LateFrame, PHASE_COUNT };

    /// Once, when the object first becomes active. Authored fields are set by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` and after whatever the creator did to the object.
    virtual void OnStart() {}
    // Each of the next four takes the component off that phase's list, so a hook that is not overridden costs nothing.
    virtual void OnFrame() { mUnwantedPhases |= 1 << Frame; }
    /// After routines and tweens: where skeletons, animators and particles move.
    virtual void OnAnimate() { mUnwantedPhases |= 1 << Animate; }
    /// Once a frame, covering `Time::Delta`; skipped while that is 0.
    virtual void OnPhysicsStep() { mUnwantedPhases |= 1 << PhysicsStep; }
    virtual void OnLateFrame() { mUnwantedPhases |= 1 << LateFrame; }
    virtual void OnDisable() {}
    /// At the end of the frame in which the object was destroyed, if the component ever woke.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject* mObject = nullptr;
    /// Null if the class is not registered. Such a component is left out of copies.
    const ComponentType* mType = nullptr;
    bool mIsEnabled = true;
    bool mIsRunning = false;
    bool mHasWoken = false;
    bool mHasStarted = false;
    std::uint8_t mListedPhases = 0;
    std::uint8_t mUnwantedPhases = 0;
};
