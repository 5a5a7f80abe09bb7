/*
 * Plays a list of steps from a routine, on a skeleton that is looked up on waking and may be
 * replaced afterwards.
 */
#include "skills/animation/TQSpineAutoAnim.h"

namespace Tessaro::Anim {

REGISTER_COMPONENT(TQSpineAutoAnim)

void TQSpineAutoAnim::OnWake() {
    mAnimationPlayer = Object().Get<SkeletonAnimation>();
}

Routine TQSpineAutoAnim::CRPlayAnimationThread() {
    for (const AutoAnimInfo& step : AnimFlowData) {
        if (!step.name.empty()) mAnimationPlayer->SetAnimation(step.name, step.loop);
        // A positive duration takes precedence over the clip's length. A loop with duration 0
        // enters neither branch, so a following named step replaces it at once.
        if (step.duration > 0) {
            co_await WaitForSeconds(step.duration);
        } else if (!step.loop) {
            co_await WaitForSeconds(mAnimationPlayer->Data().Animation(step.name).Duration());
        }
    }
}

}  // namespace Tessaro::Anim
