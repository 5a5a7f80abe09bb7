#pragma once

#include <limits>

#include "platform/ui/PointerTarget.h"

/// What a finger sees at a place: the view that holds what it would touch there (see `View`), in one showing of it.
struct Sight {
    Handle<SceneObject> View;
    std::uint32_t Showing = 0;
    /// When that showing began, and whether by itself (`SceneObject::ShownAt`, `SceneObject::CameByItself`).
    double ShownAt = 0;
    bool CameByItself = false;

    bool operator==(const Sight& other) const { return View == other.View && Showing == other.Showing; }
    /// Whether that showing goes on.
    bool IsShowing() const;
};

/// A quick run of clicks at one place, or of presses of one key: its first click, and what that click saw.
struct ClickRun {
    Sight Seen;
    double ClickedAt = -std::numeric_limits<double>::infinity();
    /// When its last press was let go.
    double LastAt = -std::numeric_limits<double>::infinity();

    /// Whether a press now would carry it on.
    bool GoesOn() const;
};

/// A press that reached nothing, for what it would reach had not been seen (`Press::IsUnseen`), for as long as it is
/// held. Once that has been in sight for `Press::BURST_GAP`, the press has seen it, and from then on acts as any press
/// held there does: a thumb laid on the stick as a fight comes in steers once the fight is on. The rest of a double
/// click, which is let go sooner, still reaches nothing.
struct Refusal {
    Sight Seen;
    /// When that came into sight for the press: when it was shown, or, where the run's click closed what lay over it,
    /// that click.
    double SeenFrom = 0;

    /// When a press that waits on what comes under it last looked.
    double LookedAt = -std::numeric_limits<double>::infinity();

    static Refusal Of(const Sight& sight, const ClickRun* run);
    /// Whether the press, which sees `now`, has seen it for long enough; false once it sees something else.
    bool IsOver(const Sight& now) const;
    /// For a press that waits on what comes under it, and looks now and then (`Press::IsFrameToLookAgain`): begins
    /// the wait anew where it sees something else now, from when that came, but no sooner than its last look.
    void Follow(const Sight& now);
};

/// One finger's way through the interface, from its touching down to its lifting.
class Press {
public:
    /// A press this soon after a click, at the same place or of the same key, carries on a quick run of clicks. Those
    /// clicks lie a tenth of a second or less apart, while a tap that answers what has just come into sight comes only
    /// once the eye has seen it, which takes longer. So this is also how long a view that came by itself, rather than
    /// in answer to a press, stays out of reach.
    static constexpr double BURST_GAP = 0.3;

    static Sight SightOf(SceneObject& object);
    /// Of the topmost object at the point that takes or blocks input; empty over nothing.
    static Sight SightAt(Vec2 point);
    /// Whether a press that would reach what is seen, carrying on the run if there is one, would answer what the eye
    /// cannot have seen yet, and so must reach nothing. That is a view that came into sight after the run's first
    /// click, by opening or by the closing of the view that the click was on; or one that came by itself, rather than
    /// in answer to a finger or a key, less than `BURST_GAP` ago. Whatever changes inside a view meanwhile, and every
    /// view that was in sight before the run began, such as the HUD beside a fight's controls, takes the press.
    static bool IsUnseen(const Sight& sight, const ClickRun* run);
    /// Whether this frame is one in which a finger or a key held on nothing looks again, by the hit test, for a control
    /// that acts while held: a delay of a few frames is lost on the eye, while every frame would cost as much as the
    /// rest of a fight's logic.
    static bool IsFrameToLookAgain();

    /// The object whose targets a finger at that point would press, or null.
    static Handle<SceneObject> ReceiverAt(Vec2 point);
    /// The same for what the hit test found there.
    static Handle<SceneObject> ReceiverOf(Handle<SceneObject> hit);
    /// Whether the object has a target that acts while held (`PointerTarget::ActsWhileHeld`).
    static bool ActsWhileHeld(const SceneObject& receiver);
    /// The target that would take a drag or the wheel at that point, or null.
    static Handle<PointerTarget> DraggableAt(Vec2 point);

    Press(std::int64_t id, Vec2 position);

    void MoveTo(Vec2 position);
    /// Whether it clicked.
    bool Release(bool mayClick);

    /// What the press went to; null for nothing, or once that is destroyed.
    Handle<SceneObject> Receiver() const { return mReceiver; }
    /// Whether it found nothing to press nor to drag where it touched down.
    bool TookNothing() const { return !mReceiver && !mDraggable; }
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
