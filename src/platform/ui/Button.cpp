/*
 * Follows one finger from press to release and turns its click into Clicked. The click has to come
 * before the release, which forgets the finger.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Button)

void Button::OnPointerDown(const Pointer& pointer) {
    if (!mFinger && Interactable) mFinger = pointer.Id;
}

void Button::OnPointerClick(const Pointer& pointer) {
    if (mFinger == pointer.Id && Interactable) Click();
}

void Button::OnPointerUp(const Pointer& pointer) {
    if (mFinger == pointer.Id) mFinger.reset();
}
