#pragma once

#include "platform/Scene.h"
#include "platform/Ui.h"

/// One side's combo counter. It shows and hides its parent object, and its animations decide which number is seen.
class HitCountEffect final : public Behaviour {
public:
    /// The count before the last hit, and the count after it. The first hit of a combo uses only the first.
    Handle<Label> NUMBER_01, NUMBER_02;
    Handle<Animator> EffectAnimator;

    void SetHit();

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
    bool IsComboOver() const;

    /// Not 0, so that the first check hides a counter that was never hit.
    int mCurrentHit = 555;
    double mLastHitTime = -999;
};
BOOST_DESCRIBE_STRUCT(HitCountEffect, (), (NUMBER_01, NUMBER_02, EffectAnimator))
