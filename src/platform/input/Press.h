#pragma once

#include <functional>

#include "platform/ui/PointerTarget.h"

/// What a finger sees at a place: the screen or dialog that holds what it would touch there, in one showing of it. A
/// click that closes, opens or replaces a screen changes it; whatever the click changes inside the screen does not.
struct Sight {
    Handle<SceneObject> Screen;
    std::uint32_t Showing = 0;

    bool operator==(const Sight&) const = default;
};

/// One finger's way through the interface, from its touching down to its lifting.
class Press {
public:
    /// A press this soon after a click, at the same place or of the same key, carries on a quick run of clicks, and
    /// reaches nothing if the run's first click changed the screen there: the rest of a double or triple click must not
    /// buy what the first has opened, nor what a closing dialog has uncovered. Those clicks lie a tenth of a second or
    /// less apart; a tap that answers what has just appeared comes only once the eye has seen it change, which takes
    /// longer. Inside one screen every press counts, however quick.
    static constexpr double BURST_GAP = 0.3;

    /// Tells which object is the screen that holds an object, or null where the object is on no screen. The interface's
    /// owner tells it once. Until then, and for what is on no screen, the screens are the layers of each canvas: the
    /// objects directly on it that cover all of it, each with what lies above it up to the next. What lies below the
    /// lowest is the canvas's own.
    using ScreenFinder = std::function<Handle<SceneObject>(SceneObject&)>;
    static void SetScreenFinder(ScreenFinder finder);
    static Sight SightOf(SceneObject& object);
    /// Of the topmost object at the point that takes or blocks input; empty over nothing.
    static Sight SightAt(Vec2 point);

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
    /// What the finger saw where it touched down.
    const Sight& Seen() const { return mSeen; }
    Vec2 Position() const { return mPointer.Position; }

private:
    void Send(void (PointerTarget::*event)(const Pointer&)) const;

    Pointer mPointer;
    Vec2 mStart;
    Handle<SceneObject> mReceiver;
    Handle<PointerTarget> mDraggable;
    Sight mSeen;
    bool mIsInside = true;
    bool mIsDragging = false;
};
