/*
 * Gives same-named slots of other skeletons a depth taken from the slot's index in this skeleton.
 * Waking sizes the mapping, so it has to come before LinkTo, which indexes into it. After that,
 * each Updated event rewrites the spacing.
 */
#include "skills/animation/TQSpineDrawOrderLink.h"

namespace Tessaro::Anim {

REGISTER_COMPONENT(TQSpineDrawOrderLink)

void TQSpineDrawOrderLink::OnWake() {
    mAnimator = Object().Get<SkeletonAnimation>();
    mSlotMapping.resize(mAnimator->Data().Slots.size());
    mAnimator->Updated.Subscribe(this, &TQSpineDrawOrderLink::UpdateDrawOrder);
}

void TQSpineDrawOrderLink::LinkTo(std::span<const Handle<SkeletonAnimation>> others) {
    for (const Handle<SkeletonAnimation>& other : others) {
        const std::vector<SlotData>& slots = other->Data().Slots;
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            const int own = IndexOfName(mAnimator->Data().Slots, slots[slot].Name);
            if (own != NO_INDEX) mSlotMapping[own].push_back({other, slot});
        }
    }
}

void TQSpineDrawOrderLink::UpdateDrawOrder(SkeletonAnimation& /*animated*/) {
    // With a ZSpacing of -0.05, whatever is linked to own slot 4 gets -0.2.
    for (std::size_t order = 0; order < mSlotMapping.size(); ++order) {
        for (const auto& [skeleton, slot] : mSlotMapping[order]) {
            // A linked skeleton may be destroyed while its entry stays here, hence the test.
            if (skeleton) skeleton->Posed().Slots()[slot].AdditionalZSpacing = ZSpacing * static_cast<float>(order);
        }
    }
}

}  // namespace Tessaro::Anim
