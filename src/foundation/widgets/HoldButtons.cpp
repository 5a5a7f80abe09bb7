/*
 * Adds two effects to a held button: one scales it, the other clicks it repeatedly at a steady
 * rate.
 */
#include "foundation/widgets/HoldButtons.h"

namespace Tessaro::UI {

REGISTER_COMPONENT(HoldToScaleButton)
REGISTER_COMPONENT(HoldToTriggerButton)

void HoldToScaleButton::OnPointerDown(const Pointer& pointer) {
    // This outlasts leaving the button, so a finger that slides back scales it again.
    mIsHeld = Object().Get<Button>()->Interactable;
    OnPointerEnter(pointer);
}

void HoldToScaleButton::OnPointerEnter(const Pointer&) {
    if (mIsHeld) Object().SetLocalScale(ScaleValue);
}

void HoldToScaleButton::Release() {
    mIsHeld = false;
    Object().SetLocalScale(mBaseScale);
}

void HoldToTriggerButton::OnFrame() {
    if (!mHeldTime) return;
    const Handle<Button> button = Object().Get<Button>();
    if (!button->Interactable) return;
    *mHeldTime += Time::Delta();
    if (*mHeldTime + Time::TOLERANCE < RateTime) return;
    *mHeldTime -= RateTime;
    // Comes last, as a click may disable this component and empty `mHeldTime`.
    button->Click();
}

}  // namespace Tessaro::UI
