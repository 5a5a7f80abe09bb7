#pragma once

#include <span>

#include "platform/Scene.h"
#include "platform/Skeleton.h"

namespace Tessaro::Anim {

/// Makes the slots of overlaid skeletons, such as a costume, follow the draw order of this object's skeleton.
class TQSpineDrawOrderLink : public Component {
public:
    float ZSpacing = -0.05f;

    /// Links every slot of the others to the own slot of the same name.
    virtual void LinkTo(std::span<const Handle<SkeletonAnimation>> others);
    virtual void UpdateDrawOrder(SkeletonAnimation& animated);

private:
    struct LinkedSlot {
        Handle<SkeletonAnimation> Skeleton;
        int Slot = 0;
    };

    void OnWake() override;

    Handle<SkeletonAnimation> mAnimator;
    /// By own slot.
    std::vector<std::vector<LinkedSlot>> mSlotMapping;
};
BOOST_DESCRIBE_STRUCT(TQSpineDrawOrderLink, (), (ZSpacing))

}  // namespace Tessaro::Anim
