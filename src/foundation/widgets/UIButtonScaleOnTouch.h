#pragma once

#include "platform/Ui.h"

/// Grows a button while a finger holds it down, also in a paused battle.
class UIButtonScaleOnTouch final : public PointerTarget {
public:
    Vec3 ScaleRatio{1.15f, 1.15f, 1};
    /// The seconds that a full grow or shrink takes.
    float ScaleSpeed = 0.08f;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { mOnSelect = false; }
    void OnPointerDown(const Pointer&) override { mOnSelect = mButton && mButton->Interactable; }
    void OnPointerUp(const Pointer&) override { mOnSelect = false; }

    Handle<Button> mButton;
    bool mOnSelect = false;
    Vec3 mOriginScale{1}, mScaleTo{1};
    float mScaleProgress = 0;
};
BOOST_DESCRIBE_STRUCT(UIButtonScaleOnTouch, (), (ScaleRatio, ScaleSpeed))
