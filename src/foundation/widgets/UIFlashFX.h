#pragma once

#include "platform/Scene.h"
#include "platform/Ui.h"

/// Every so often, pulses its object and sweeps the image of its child "UIFlashFX" across to the mirrored position.
/// Without that child it does nothing.
class UIFlashFX final : public Behaviour {
public:
    float Duration = 0.5f;
    float Interval = 2;
    float ScaleSize = 1.1f;
    /// Before the first flash. If negative, a random time of up to a second.
    float DelayTime = -1;

private:
    void OnWake() override { mOriginScale = Object().LocalScale(); }
    void OnEnable() override;
    Routine CRFlash();

    Handle<Image> mFlashFX;
    Vec2 mFXInitPos;
    Vec3 mOriginScale;
};
BOOST_DESCRIBE_STRUCT(UIFlashFX, (), (Duration, Interval, ScaleSize, DelayTime))
