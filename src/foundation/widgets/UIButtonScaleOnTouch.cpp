/*
 * Each frame moves a progress between 0 and 1 by a fixed step, up while held and down otherwise,
 * and blends from the scale found on waking to its multiple by ScaleRatio.
 */
#include "foundation/widgets/UIButtonScaleOnTouch.h"

REGISTER_COMPONENT(UIButtonScaleOnTouch)

void UIButtonScaleOnTouch::OnWake() {
    mButton = Object().Get<Button>();
    mOriginScale = Object().LocalScale();
    mScaleTo = mOriginScale * ScaleRatio;
}

void UIButtonScaleOnTouch::OnEnable() {
    Object().SetLocalScale(mOriginScale);
    mScaleProgress = 0;
    mOnSelect = false;
}

void UIButtonScaleOnTouch::OnFrame() {
    const float step = Time::FIXED_STEP / ScaleSpeed;
    mScaleProgress = Clamp01(mScaleProgress + (mOnSelect ? step : -step));
    const Vec3 scale = Lerp(mOriginScale, mScaleTo, mScaleProgress);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}
