#pragma once

#include "platform/Math.h"
#include "platform/scene/Behaviour.h"

/// A finger, the mouse, or a key that acts as a finger.
struct Pointer {
    /// A finger's own; below zero for a key's.
    std::int64_t Id = 0;
    /// On the canvas.
    Vec2 Position;
    /// The way since the last event.
    Vec2 Delta;

    bool IsKey() const { return Id < 0; }
};

/// A component that fingers reach within its object's rectangle. A press goes to all the targets of the nearest object
/// that has any, counting up from the one that was hit; the rest of that finger's events follow it there.
class PointerTarget : public Behaviour {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerMove(const Pointer&) {}
    /// The finger has slid off the object, or back on.
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    /// Before `OnPointerUp`, if the finger is lifted on the object and has dragged nothing.
    virtual void OnPointerClick(const Pointer&) {}
    /// Ends every press, also one whose object has been deactivated meanwhile.
    virtual void OnPointerUp(const Pointer&) {}

    /// Whether it acts for as long as a finger is held on it, as a stick or a fight's button does, rather than on a
    /// click. Such a control also takes a finger, or a key, that was already held where it came, once the eye has seen
    /// it there; a click's control never takes a press that did not begin on it.
    virtual bool ActsWhileHeld() const { return false; }
    /// Whether this takes over a press on or below its object once the finger has passed the drag threshold.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// Goes to the target that takes drags. Upward notches are positive.
    virtual void OnWheel(float /*notches*/) {}
};
