/*
 * Small components that each do one thing to their own object: remove, move or spin it.
 */
#include "skills/effects/AutoEffects.h"

REGISTER_COMPONENT(AutoDestroyFX)
REGISTER_COMPONENT(AutoMoveFX)
REGISTER_COMPONENT(AutoRotate)

void AutoDestroyFX::OnStart() {
    Object().DestroyAfter(lifeTime);
}

void AutoMoveFX::OnFrame() {
    Object().Translate(moveDirection * speed * Time::Delta());
}

void AutoRotate::OnFrame() {
    // The fixed step does not shrink with game time, so a pause does not stop the spin.
    Object().Rotate(Speed * static_cast<float>(Direction) * Time::FIXED_STEP);
}
