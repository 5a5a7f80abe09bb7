/*
 * Carries one press from touch to release and judges whether what it would reach has been in sight
 * for long enough. A press looks up its receiver, its drag target and its sight once, on touching
 * down; moves and the release go to those, whatever lies under the finger by then. Passing the
 * drag threshold takes the press from the receiver for good, so a drag never ends in a click. All
 * waiting is measured in unscaled time.
 */
#include "platform/input/Press.h"

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/core/Faults.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

// Climbs from the hit object through its parents, so a hit on a child without a running, accepted
// target falls to the closest ancestor that has one. A null hit gives null.
template <class Accept>
Handle<PointerTarget> NearestTarget(Handle<SceneObject> hit, Accept accept) {
    for (Handle<SceneObject> object = hit; object; object = object->Parent()) {
        for (Component& component : object->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(&component);
            if (target && target->IsRunning() && accept(*target)) return target;
        }
    }
    return nullptr;
}

void Call(PointerTarget& target, void (PointerTarget::*event)(const Pointer&), const Pointer& pointer) {
    Guarded(typeid(target), [&] { (target.*event)(pointer); });
}

}  // namespace

Handle<SceneObject> Press::ReceiverAt(Vec2 point) {
    return ReceiverOf(Canvas::HitTest(point));
}

Handle<SceneObject> Press::ReceiverOf(Handle<SceneObject> hit) {
    const Handle<PointerTarget> target = NearestTarget(hit, [](const PointerTarget&) { return true; });
    return target ? &target->Object() : nullptr;
}

bool Press::ActsWhileHeld(const SceneObject& receiver) {
    return std::ranges::any_of(receiver.Components(), [](const Component& component) {
        const auto* target = dynamic_cast<const PointerTarget*>(&component);
        return target && target->IsRunning() && target->ActsWhileHeld();
    });
}

// Looked up apart from the receiver: a control that takes no drags is passed over here, so one
// press can hold both it and the list around it.
Handle<PointerTarget> Press::DraggableAt(Vec2 point) {
    return NearestTarget(Canvas::HitTest(point), std::mem_fn(&PointerTarget::TakesDrags));
}

Sight Press::SightOf(SceneObject& object) {
    const Handle<SceneObject> view = View::Of(object);
    return {view, view->Showings(), view->ShownAt(), view->CameByItself()};
}

Sight Press::SightAt(Vec2 point) {
    const Handle<SceneObject> hit = Canvas::HitTest(point);
    return hit ? SightOf(*hit) : Sight{};
}

bool Press::IsUnseen(const Sight& sight, const ClickRun* run) {
    if (!sight.View) return false;
    if (run && sight != run->Seen) {
        // Opened, or shown again, since the click; or lay beneath the view that the click has closed.
        if (sight.ShownAt >= run->ClickedAt) return true;
        if (sight.View != run->Seen.View && !run->Seen.IsShowing()) return true;
    }
    // With a gap of 0.3, a view that came by itself at 10.0 is still unseen at 10.2 and open to a
    // press at 10.3.
    return sight.CameByItself && Time::UnscaledNow() - sight.ShownAt < BURST_GAP - Time::TOLERANCE;
}

bool Press::IsFrameToLookAgain() {
    constexpr int FRAMES_APART = 4;
    return Time::Frame() % FRAMES_APART == 0;
}

Refusal Refusal::Of(const Sight& sight, const ClickRun* run) {
    const bool isAnother = run && sight != run->Seen;
    // A view shown at 5.0 but uncovered by a click at 9.0 counts from 9.0, so the wait ends at
    // 9.3.
    return {sight, isAnother ? std::max(sight.ShownAt, run->ClickedAt) : sight.ShownAt};
}

bool Refusal::IsOver(const Sight& now) const {
    return now == Seen && now.IsShowing() && Time::UnscaledNow() - SeenFrom >= Press::BURST_GAP - Time::TOLERANCE;
}

void Refusal::Follow(const Sight& now) {
    // Stored before the early return, so that an unchanged sight also moves the last look forward.
    const double looked = std::exchange(LookedAt, Time::UnscaledNow());
    if (now == Seen) return;
    Seen = now;
    SeenFrom = std::max(now.ShownAt, looked);
}

bool Sight::IsShowing() const {
    return View && View->IsActiveInScene() && View->Showings() == Showing;
}

bool ClickRun::GoesOn() const {
    return Time::UnscaledNow() - LastAt <= Press::BURST_GAP + Time::TOLERANCE;
}

// The lookups precede the down event, whose handlers may change what lies at the point.
Press::Press(std::int64_t id, Vec2 position)
    : mPointer{id, position},
      mStart(position),
      mReceiver(ReceiverAt(position)),
      mDraggable(DraggableAt(position)),
      mSeen(SightAt(position)) {
    Send(&PointerTarget::OnPointerDown);
}

void Press::MoveTo(Vec2 position) {
    if (position == mPointer.Position) return;
    mPointer = {mPointer.Id, position, position - mPointer.Position};

    // Measured from the start, not the last position, so slow moves add up; at a scale of 2, 6
    // units make 12 pixels.
    const float pixels = glm::distance(position, mStart) * Canvas::ScaleFactor();
    if (mDraggable && !mIsDragging && pixels > static_cast<float>(Input::DragThreshold())) {
        mIsDragging = true;
        // Must go out before the receiver is cleared, or the control would never hear that its
        // press ended.
        Send(&PointerTarget::OnPointerUp);
        mReceiver = nullptr;
    }
    if (mIsDragging && mDraggable && mDraggable->IsRunning()) Call(*mDraggable, &PointerTarget::OnDrag, mPointer);
    if (!mReceiver) return;

    Send(&PointerTarget::OnPointerMove);
    if (const bool isInside = ReceiverAt(position) == mReceiver; std::exchange(mIsInside, isInside) != isInside) {
        Send(isInside ? &PointerTarget::OnPointerEnter : &PointerTarget::OnPointerExit);
    }
}

bool Press::Release(bool mayClick) {
    if (mIsDragging && mDraggable) Call(*mDraggable, &PointerTarget::OnDragEnd, mPointer);
    // Asked again: a popup may have opened over the finger without its moving.
    const bool clicks = mayClick && mReceiver && ReceiverAt(mPointer.Position) == mReceiver;
    if (clicks) Send(&PointerTarget::OnPointerClick);
    Send(&PointerTarget::OnPointerUp);
    return clicks;
}

void Press::Send(void (PointerTarget::*event)(const Pointer&)) const {
    if (!mReceiver) return;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < mReceiver->Components().size(); ++i) {
        auto* target = dynamic_cast<PointerTarget*>(&mReceiver->Components()[i]);
        // A target that stopped running during the press still gets its up event, so it isn't left
        // held.
        if (target && (target->IsRunning() || event == &PointerTarget::OnPointerUp)) Call(*target, event, mPointer);
    }
}
