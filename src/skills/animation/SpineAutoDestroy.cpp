/*
 * Waits for the skeleton's completion event, so the object must carry a SkeletonAnimation.
 */
#include "skills/animation/SpineAutoDestroy.h"

#include "platform/Skeleton.h"

REGISTER_COMPONENT(SpineAutoDestroy)

void SpineAutoDestroy::OnStart() {
    Object().Get<SkeletonAnimation>()->Completed.Subscribe(this, [this](const AnimationData&) { Object().Destroy(); });
}
