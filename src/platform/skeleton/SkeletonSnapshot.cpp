#include "platform/skeleton/SkeletonSnapshot.h"

#include "platform/render/Painter.h"
#include "platform/scene/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(SkeletonSnapshot)

void SkeletonSnapshot::Capture(const SkeletonAnimation& skeleton) {
    mSkeleton = skeleton.Skeleton;
    mQuads = skeleton.Quads();
    mPlacement = skeleton.Object().LocalToWorld();
}

void SkeletonSnapshot::Draw(Painter& painter) const {
    painter.Model = mPlacement;
    mSkeleton.Draw(painter, mQuads, Tint);
}
