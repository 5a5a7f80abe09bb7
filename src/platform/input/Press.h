#pragma once

#include "platform/ui/PointerTarget.h"

/// One finger's way through the interface, from its touching down to its lifting.
class Press {
public:
    /// A press this soon after a click, of the same finger at the same place or of the same key, carries on a quick
    /// run of clicks, and reaches only what the run's first click reached. The clicks of a double or triple click lie
    /// a tenth of a second or less apart; a tap that answers what has just appeared comes only once the eye has seen
    /// it change, which takes longer.
    static constexpr double BURST_GAP = 0.3;

    /// The object whose targets a finger at that point would press, or null.
    static Handle<SceneObject> ReceiverAt(Vec2 point);
    /// The target that would take a drag or the wheel at that point, or null.
    static Handle<PointerTarget> DraggableAt(Vec2 point);

    Press(std::int64_t id, Vec2 position);

    void MoveTo(Vec2 position);
    /// Whether it clicked.
    bool Release(bool mayClick);

    /// What the press went to; null for nothing, or once that is destroyed.
    Handle<SceneObject> Receiver() const { return mReceiver; }
    Vec2 Position() const { return mPointer.Position; }

private:
    void Send(void (PointerTarget::*event)(const Pointer&)) const;

    Pointer mPointer;
    Vec2 mStart;
    Handle<SceneObject> mReceiver;
    Handle<PointerTarget> mDraggable;
    bool mIsInside = true;
    bool mIsDragging = false;
};
