#pragma once

#include <functional>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

/// What is playing. Time goes on past the end, whether the animation loops or holds its last pose.
struct TrackEntry {
    const AnimationData* Animation = nullptr;
    bool Loop = false;
    float Time = 0;
};

/// Plays one animation at a time, cross-fading from whatever pose the previous one had reached.
class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data);

    /// Starts the animation afresh. Throws SkeletonError for an unknown name.
    void SetAnimation(std::string_view name, bool loop);
    /// Null until an animation has been set.
    const TrackEntry* Current() const { return mEntry.Animation ? &mEntry : nullptr; }

    void Advance(float seconds);
    const Pose& CurrentPose() const { return mPose; }

    /// Reports, in order, every event key and every end that Advance has passed since the last call. It is a step of
    /// its own so that listeners find the bones already in place. Once a listener sets another animation, the rest of
    /// the old one's notices are dropped.
    void Notify(const std::function<void(const EventData&)>& onEvent,
                const std::function<void(const AnimationData&)>& onComplete);

private:
    void Sample();
    void BlendFromPrevious(float weight);
    bool IsLooping() const { return mEntry.Loop && mEntry.Animation->Duration() > 0; }

    const SkeletonData* mData;
    TrackEntry mEntry;
    Pose mPose;
    Pose mFadeFrom;
    bool mHasPosed = false;
    bool mIsFading = false;
    int mLapsReported = 0;
    std::size_t mEventsReported = 0;
    unsigned mStarts = 0;
};
