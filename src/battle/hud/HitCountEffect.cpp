/*
 * Keeps a combo count alive while hits come no more than 2 seconds apart. A later hit starts again
 * at 1, and the check made each frame hides the counter once the time is up.
 */
#include "battle/hud/HitCountEffect.h"

REGISTER_COMPONENT(HitCountEffect)

void HitCountEffect::SetHit() {
    // Counted first, or the check that comes with being shown would hide the counter again.
    mCurrentHit = IsComboOver() ? 1 : mCurrentHit + 1;
    mLastHitTime = Time::Now();

    Object().Parent()->SetActive(true);
    NUMBER_01->Object().SetActive(false);
    NUMBER_02->Object().SetActive(false);
    // The third hit writes 2 here and 3 below; the first writes 1 in both.
    NUMBER_01->Text = std::to_string(std::max(mCurrentHit - 1, 1));
    NUMBER_02->Text = std::to_string(mCurrentHit);
    EffectAnimator->Play(mCurrentHit == 1 ? "anim_01" : "anim_02");
}

void HitCountEffect::OnFrame() {
    if (mCurrentHit == 0 || !IsComboOver()) return;
    mCurrentHit = 0;
    Object().Parent()->SetActive(false);
}

bool HitCountEffect::IsComboOver() const {
    constexpr double COMBO_SECONDS = 2;
    return mLastHitTime < Time::Now() - COMBO_SECONDS;
}
