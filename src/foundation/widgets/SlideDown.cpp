/*
 * Follows one key-made finger from press to release, so that the button's click handler can ask
 * about it.
 */
#include "foundation/widgets/SlideDown.h"

REGISTER_COMPONENT(SlideDown)

namespace {

/// Of the button's height: a tap's wobble stays well within it.
constexpr float SLIDE_SHARE = 0.25f;

}  // namespace

void SlideDown::OnPointerDown(const Pointer& pointer) {
    if (mFinger || !pointer.IsKey()) return;
    mFinger = pointer.Id;
    mStart = pointer.Position;
    mHasSlid = false;
}

void SlideDown::OnPointerMove(const Pointer& pointer) {
    // Positive when the finger is lower than it began. At a height of 80 it must pass 20.
    if (mFinger == pointer.Id) mHasSlid = mStart.y - pointer.Position.y > Object().WorldRect().Height() * SLIDE_SHARE;
}

void SlideDown::OnPointerUp(const Pointer& pointer) {
    if (mFinger != pointer.Id) return;
    mFinger.reset();
    mHasSlid = false;
}
