/*
 * Scrolls by moving Content itself; the offset is not stored but measured from where the view and
 * the content stand. A drag shifts the content at once and adds its way to mDraggedThisFrame.
 * OnLateFrame turns that into a velocity while the finger is down; afterwards it glides, springs
 * back from beyond the ends, and places the thumb last.
 */
#include "platform/ui/ScrollView.h"

#include "platform/Time.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Layout.h"

REGISTER_COMPONENT(ScrollView)

namespace {

// Shares per frame.
constexpr float GLIDE = 0.95f;
constexpr float GLIDE_PAST_END = 0.5f;
constexpr float SPRING = 0.22f;
constexpr float VELOCITY_SMOOTHING = 0.4f;

constexpr float DRAG_PAST_END = 0.35f;
constexpr float WHEEL_NOTCH = 170;
constexpr float AT_REST = 0.05f;

}  // namespace

float ScrollView::Along(Vec2 canvasWay) const {
    const Vec2 way = Object().LocalToWorld().Inverse().value_or(Affine()).Vector(canvasWay);
    return Horizontal ? way.x : -way.y;
}

float ScrollView::Offset() const {
    const Vec2 topLeft(0, 1);
    return Along(Object().WorldRect().At(topLeft) - Content->WorldRect().At(topLeft));
}

float ScrollView::Range() const {
    return std::max((Content->Size() * Vec2(Content->LocalScale()) - Object().Size())[Horizontal ? 0 : 1], 0.0f);
}

void ScrollView::Shift(float distance) {
    Content->SetAnchoredPosition(Content->AnchoredPosition() + (Horizontal ? Vec2(-distance, 0) : Vec2(0, distance)));
}

void ScrollView::ScrollTo(float offset) {
    Layout::ArrangeAll();
    Shift(std::clamp(offset, 0.0f, Range()) - Offset());
    mVelocity = 0;
}

void ScrollView::CentreOn(const SceneObject& descendant) {
    // Needed although ScrollTo arranges too, since its argument is measured first.
    Layout::ArrangeAll();
    ScrollTo(Offset() + Along(descendant.WorldRect().Centre() - Object().WorldRect().Centre()));
}

void ScrollView::Reveal(const SceneObject& descendant) {
    Layout::ArrangeAll();
    const Rect view = Object().WorldRect(), shown = descendant.WorldRect();
    const Vec2 beginning(0, 1), end(1, 0);
    const float pastBeginning = Along(shown.At(beginning) - view.At(beginning));
    const float pastEnd = Along(shown.At(end) - view.At(end));
    if (pastBeginning < 0) {
        ScrollTo(Offset() + pastBeginning);
    } else if (pastEnd > 0) {
        // Stops where the beginning meets the view's edge: a descendant 400 long that starts 50
        // into a view of 300 ends 150 beyond it, but moves only 50.
        ScrollTo(Offset() + std::min(pastEnd, pastBeginning));
    }
}

void ScrollView::OnDisable() {
    mFinger.reset();
    mVelocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!mFinger) mFinger = pointer.Id;
    if (mFinger != pointer.Id) return;
    const float distance = -Along(pointer.Delta) * (Offset() < 0 || Offset() > Range() ? DRAG_PAST_END : 1);
    Shift(distance);
    mDraggedThisFrame += distance;
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (mFinger == pointer.Id) mFinger.reset();
}

// A notch adds 170 * 0.05 = 8.5 per frame, and 8.5 / (1 - 0.95) comes to about 170 over the glide.
// Upward notches lead back to the beginning, hence the minus.
void ScrollView::OnWheel(float notches) {
    // The speed that glides out over one notch.
    mVelocity -= notches * WHEEL_NOTCH * (1 - GLIDE);
}

void ScrollView::OnLateFrame() {
    if (const float dragged = std::exchange(mDraggedThisFrame, 0); mFinger) {
        // A finger held still cuts the velocity by 40% a frame, so a pause before lifting ends the
        // glide.
        mVelocity = Lerp(mVelocity, dragged, VELOCITY_SMOOTHING);
    } else {
        const float overshoot = Offset() - std::clamp(Offset(), 0.0f, Range());
        // At 50 past the end the spring takes 11 off this frame's step.
        const float step = mVelocity - overshoot * SPRING;
        if (std::abs(step) > AT_REST) Shift(step);
        mVelocity *= std::abs(overshoot) > 1 ? GLIDE_PAST_END : GLIDE;
    }
    if (Thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() const {
    Thumb->SetActive(Range() > 0);
    if (Range() <= 0) return;
    const float view = Object().Size()[Horizontal ? 0 : 1];
    // Range plus view is the content's length: an offset of 300 in 1200, with a view of 300, gives
    // 0.25 to 0.5. Beyond an end the clamp shortens the thumb.
    const float from = Clamp01(Offset() / (Range() + view)), to = Clamp01((Offset() + view) / (Range() + view));
    Thumb->SetAnchors(Horizontal ? Vec2(from, 0) : Vec2(0, 1 - to), Horizontal ? Vec2(to, 1) : Vec2(1, 1 - from));
}
