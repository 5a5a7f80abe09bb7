#pragma once

#include "platform/Ui.h"

namespace Tessaro::UI {

/// Scales its button for as long as the finger that pressed it stays on it.
class HoldToScaleButton final : public PointerTarget {
public:
    Vec3 ScaleValue{1.2f};

private:
    void OnWake() override { mBaseScale = Object().LocalScale(); }
    void OnDisable() override { Release(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override { Object().SetLocalScale(mBaseScale); }
    void OnPointerUp(const Pointer&) override { Release(); }

    void Release();

    Vec3 mBaseScale{1};
    bool mIsHeld = false;
};
BOOST_DESCRIBE_STRUCT(HoldToScaleButton, (), (ScaleValue))

/// Clicks its button again and again while it is held down.
class HoldToTriggerButton final : public PointerTarget {
public:
    float RateTime = 0.15f;

private:
    void OnFrame() override;
    void OnDisable() override { mHeldTime.reset(); }
    void OnPointerDown(const Pointer&) override { mHeldTime = 0; }
    void OnPointerUp(const Pointer&) override { mHeldTime.reset(); }

    std::optional<float> mHeldTime;
};
BOOST_DESCRIBE_STRUCT(HoldToTriggerButton, (), (RateTime))

}  // namespace Tessaro::UI
