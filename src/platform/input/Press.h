#pragma once

#include "platform/ui/PointerTarget.h"

/// One finger's way through the interface, from its touching down to its lifting.
class Press {
public:
    /// The object whose targets a finger at that point would press, or null.
    static Handle<SceneObject> ReceiverAt(Vec2 point);
    /// The target that would take a drag or the wheel at that point, or null.
    static Handle<PointerTarget> DraggableAt(Vec2 point);

    Press(std::int64_t id, Vec2 position);

    void MoveTo(Vec2 position);
    void Release(bool mayClick);

private:
    void Send(void (PointerTarget::*event)(const Pointer&)) const;

    Pointer mPointer;
    Vec2 mStart;
    Handle<SceneObject> mReceiver;
    Handle<PointerTarget> mDraggable;
    bool mIsInside = true;
    bool mIsDragging = false;
};
