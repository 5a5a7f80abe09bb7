#include "platform/input/Press.h"

#include "platform/Input.h"
#include "platform/core/Faults.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace {

template <class Accept>
Handle<PointerTarget> NearestTarget(Vec2 point, Accept accept) {
    for (Handle<SceneObject> object = Canvas::HitTest(point); object; object = object->Parent()) {
        for (Component& component : object->Components()) {
            auto* target = dynamic_cast<PointerTarget*>(&component);
            if (target && target->IsRunning() && accept(*target)) return target;
        }
    }
    return nullptr;
}

Press::ScreenFinder sScreenFinder;

/// The object directly on the object's canvas that covers the whole canvas and lies nearest below the object, or at
/// it: the layer in which it is seen. The canvas itself if there is none.
Handle<SceneObject> LayerOf(SceneObject& object) {
    Handle<SceneObject> top = &object;
    while (top->Parent() && !top->Parent()->Get<Canvas>()) top = top->Parent();
    const Handle<SceneObject> canvas = top->Parent();
    if (!canvas) return top;
    const Rect whole = canvas->WorldRect();
    Handle<SceneObject> layer = canvas;
    for (SceneObject& child : canvas->Children()) {
        const Rect own = child.WorldRect();
        if (child.IsActiveInScene() && own.Contains(whole.Min) && own.Contains(whole.Max)) layer = &child;
        if (&child == top.Get()) break;
    }
    return layer;
}

void Call(PointerTarget& target, void (PointerTarget::*event)(const Pointer&), const Pointer& pointer) {
    Guarded(typeid(target), [&] { (target.*event)(pointer); });
}

}  // namespace

Handle<SceneObject> Press::ReceiverAt(Vec2 point) {
    const Handle<PointerTarget> target = NearestTarget(point, [](const PointerTarget&) { return true; });
    return target ? &target->Object() : nullptr;
}

Handle<PointerTarget> Press::DraggableAt(Vec2 point) {
    return NearestTarget(point, std::mem_fn(&PointerTarget::TakesDrags));
}

void Press::SetScreenFinder(ScreenFinder finder) {
    sScreenFinder = std::move(finder);
}

Sight Press::SightOf(SceneObject& object) {
    Handle<SceneObject> screen = sScreenFinder ? sScreenFinder(object) : nullptr;
    if (!screen) screen = LayerOf(object);
    return {screen, screen->Showings()};
}

Sight Press::SightAt(Vec2 point) {
    const Handle<SceneObject> hit = Canvas::HitTest(point);
    return hit ? SightOf(*hit) : Sight{};
}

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

    const float pixels = glm::distance(position, mStart) * Canvas::ScaleFactor();
    if (mDraggable && !mIsDragging && pixels > static_cast<float>(Input::DragThreshold())) {
        mIsDragging = true;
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
        if (target && (target->IsRunning() || event == &PointerTarget::OnPointerUp)) Call(*target, event, mPointer);
    }
}
