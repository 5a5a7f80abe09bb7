/*
 * Runs an endless tween between two scales while the component is enabled.
 */
#include "foundation/widgets/NotificationEffect.h"

namespace Tessaro::GameNotice {

REGISTER_COMPONENT(NotificationEffect)

void NotificationEffect::OnEnable() {
    // A stopped run can leave the object at some scale in between, so each one starts afresh.
    Object().SetLocalScale(ScaleFrom);
    mEffect = Tween::Sequence(*this)
                  .Append(Tween::Scale(Object(), ScaleTo, ScaleTime))
                  .Append(Tween::Scale(Object(), ScaleFrom, ScaleTime))
                  .WithLoops(Tween::FOREVER)
                  .Play();
}

void NotificationEffect::OnDisable() {
    if (mEffect) mEffect->Stop();
    mEffect = nullptr;
}

}  // namespace Tessaro::GameNotice
