#pragma once

#include "platform/Scene.h"

/// Jitters and rolls its object. A pause holds the shake where it is.
class CameraShake final : public Component {
public:
    /// `amount` is both units and degrees. It replaces a shake that is under way.
    void Shake(float amount, float duration);

private:
    void OnEnable() override { originalPos = Object().LocalPosition(); }
    void OnFrame() override;

    float shakeDuration = 0;
    float shakeAmount = 0;
    Vec3 originalPos;
};
BOOST_DESCRIBE_STRUCT(CameraShake, (), ())
