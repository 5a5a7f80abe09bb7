#pragma once

#include "platform/Scene.h"
#include "platform/Tween.h"

namespace Tessaro::GameNotice {

/// Pulses a badge for as long as it is shown.
class NotificationEffect final : public Behaviour {
public:
    Vec3 ScaleFrom{1};
    Vec3 ScaleTo{1.2f};
    float ScaleTime = 0.8f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Tween::Run> mEffect;
};
BOOST_DESCRIBE_STRUCT(NotificationEffect, (), (ScaleFrom, ScaleTo, ScaleTime))

}  // namespace Tessaro::GameNotice
