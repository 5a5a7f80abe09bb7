/*
 * Shakes an object around the local position it had when enabled; Shake sets strength and time,
 * and OnFrame uses them up.
 */
#include "skills/effects/CameraShake.h"

REGISTER_COMPONENT(CameraShake)

void CameraShake::Shake(float amount, float duration) {
    shakeAmount = amount;
    shakeDuration = duration;
}

void CameraShake::OnFrame() {
    constexpr float DECAY = 2;
    if (Time::Scale() == 0) return;
    if (shakeDuration <= 0) {
        // Runs in every idle frame too, so other local movement of this object is overwritten.
        Object().SetLocalPosition(originalPos);
        return Object().SetLocalAngle(0);
    }
    Object().SetLocalPosition(originalPos + Random::InsideSphere() * shakeAmount);
    Object().SetLocalAngle(Random::Float(0, 1) * shakeAmount);
    shakeDuration -= Time::Delta();
    shakeAmount -= DECAY * Time::Delta();
}
