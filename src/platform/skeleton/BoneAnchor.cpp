/*
 * Places an object on a bone of its parent's skeleton, once on waking and again whenever that
 * skeleton reports that its bones have moved.
 */
#include "platform/skeleton/BoneAnchor.h"

#include "platform/scene/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"

REGISTER_COMPONENT(BoneAnchor)

void BoneAnchor::OnWake() {
    SkeletonAnimation& skeleton = *Object().Parent()->Get<SkeletonAnimation>();
    mIndex = skeleton.Data().BoneIndex(Bone);
    skeleton.mBonesMoved.Subscribe(this, &BoneAnchor::Follow);
    Follow(skeleton.Posed());
}

void BoneAnchor::Follow(const PosedSkeleton& skeleton) {
    // Keeps the object's own z, since bones have only x and y.
    Object().SetLocalPosition({skeleton.Bone(mIndex).Origin, Object().LocalPosition().z});
}
