/*
 * Runs a skeleton's playback for its object and supplies the quads to draw. Running creates the
 * playback on first use, whichever call comes first. Move then advances the animation, applies its
 * pose, lets the cloth follow and tells the anchors, and only afterwards does OnAnimate hand out
 * the notices.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SkeletonAnimation)

SkeletonAnimation::Playback& SkeletonAnimation::Running() {
    if (mPlayback) return *mPlayback;
    mPlayback.emplace(PosedSkeleton(Data()), AnimationState(Data()));
    if (!StartAnimation.empty()) {
        mPlayback->State.SetAnimation(StartAnimation, StartLoop);
        // Places the bones in the opening pose before any frame has run. Move calls Running again,
        // which returns at once because the playback already exists.
        Move(0);
    }
    return *mPlayback;
}

void SkeletonAnimation::OnEnable() {
    mLastPosition = Object().Position();
    if (Skeleton) Running();
}

void SkeletonAnimation::OnAnimate() {
    if (!Skeleton) return;
    // Must come before the notices, as it also creates the playback used there.
    Move(Time::Delta() * TimeScale);
    mPlayback->State.Notify([this](const EventData& event) { EventPassed.Raise(event); },
                            [this](const AnimationData& animation) { Completed.Raise(animation); });
    Updated.Raise(*this);
}

void SkeletonAnimation::Move(float seconds) {
    auto& [posed, state] = Running();
    state.Advance(seconds);
    posed.Apply(state.CurrentPose());

    const Vec2 position = Object().Position();
    const std::optional<Affine> toLocal = Object().LocalToWorld().Inverse();
    // An object scaled flat has no inverse, so its cloth then feels no travel.
    posed.AdvanceCloth(seconds, toLocal ? toLocal->Vector(position - mLastPosition) : Vec2(0));
    mLastPosition = position;
    mBonesMoved.Raise(posed);
}

const std::vector<SkeletonQuad>& SkeletonAnimation::Quads() const {
    if (mPlayback) mPlayback->Posed.BuildQuads(ZSpacing, mQuads);
    const auto fartherFirst = [](const SkeletonQuad& a, const SkeletonQuad& b) { return a.Depth > b.Depth; };
    // The sort is stable, so with a spacing of 0 slots of equal depth keep their draw order.
    if (!std::ranges::is_sorted(mQuads, fartherFirst)) std::ranges::stable_sort(mQuads, fartherFirst);
    return mQuads;
}

void SkeletonAnimation::Draw(Painter& painter) const {
    Skeleton.Draw(painter, Quads(), Tint);
}
