/*
 * Runs an endless routine that fades, sweeps and pulses once per Interval, restarting each tween
 * from stored values.
 */
#include "foundation/widgets/UIFlashFX.h"

#include "platform/Tween.h"

REGISTER_COMPONENT(UIFlashFX)

void UIFlashFX::OnEnable() {
    // Looked up only until found, so that mFXInitPos keeps the resting place and not a point in
    // mid-sweep.
    if (const Handle<SceneObject> child = Object().Find("UIFlashFX"); child && !mFlashFX) {
        mFlashFX = child->Get<Image>();
        mFXInitPos = child->AnchoredPosition();
    }
    if (mFlashFX) StartRoutine(CRFlash());
}

Routine UIFlashFX::CRFlash() {
    constexpr float BRIGHTEST_ALPHA = 0.8f;

    co_await WaitForSeconds(DelayTime < 0 ? Random::Float(0, 1) : DelayTime);
    for (;;) {
        // Stopping and resetting first keeps a flash from starting off a half-finished one when
        // Interval is shorter than Duration.
        Tween::StopAll(*mFlashFX);
        mFlashFX->Tint = Color().WithAlpha(0);
        Tween::Fade(*mFlashFX, BRIGHTEST_ALPHA, Duration / 2).WithLoops(2, LoopMode::ThereAndBack).Play();

        SceneObject& shine = mFlashFX->Object();
        Tween::StopAll(shine);
        shine.SetAnchoredPosition(mFXInitPos);
        Tween::MoveAnchored(shine, -mFXInitPos, Duration).Play();

        Tween::StopAll(Object());
        Object().SetLocalScale(mOriginScale);
        Tween::Scale(Object(), Vec3(ScaleSize), Duration / 2)
            .WithEase(Ease::OutCubic)
            .WithLoops(2, LoopMode::ThereAndBack)
            .Play();
        co_await WaitForSeconds(Interval);
    }
}
