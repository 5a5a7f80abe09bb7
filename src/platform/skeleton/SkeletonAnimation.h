#pragma once

#include <optional>

#include "platform/Event.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAsset.h"

class BoneAnchor;

/// Animates and draws a skeleton, with its origin on the object. It may be used before it has woken.
class SkeletonAnimation final : public Drawable {
public:
    SkeletonAsset Skeleton;
    /// Played from the start, if it is not empty.
    std::string StartAnimation;
    bool StartLoop = false;
    /// The playback speed.
    float TimeScale = 1;
    /// The depth between neighbouring slots. It orders this skeleton's own pictures.
    float ZSpacing = 0;

    /// Raised when the bones, and the objects that they carry, already stand in the frame's pose.
    Event<const EventData&> EventPassed;
    /// At the end of a one-shot and of every lap of a loop, but not for an animation that is interrupted.
    Event<const AnimationData&> Completed;
    /// Every frame, after the notices above.
    Event<SkeletonAnimation&> Updated;

    const SkeletonData& Data() const { return Skeleton.Data(); }
    /// This copy's bones and slots.
    PosedSkeleton& Posed() { return Running().Posed; }

    /// Starts the animation afresh, even if it is playing. Throws a `SkeletonError` for an unknown name.
    void SetAnimation(std::string_view name, bool loop) { Running().State.SetAnimation(name, loop); }
    /// Null until an animation has been set.
    const TrackEntry* Current() { return Running().State.Current(); }

    /// The pictures as they stand, from far to near. The list lasts until the next call.
    const std::vector<SkeletonQuad>& Quads() const;
    void Draw(Painter& painter) const override;

private:
    friend class BoneAnchor;

    struct Playback {
        PosedSkeleton Posed;
        AnimationState State;
    };

    void OnEnable() override;
    void OnAnimate() override;
    Playback& Running();
    void Move(float seconds);

    std::optional<Playback> mPlayback;
    Event<const PosedSkeleton&> mBonesMoved;
    Vec2 mLastPosition{};
    mutable std::vector<SkeletonQuad> mQuads;
};
BOOST_DESCRIBE_STRUCT(SkeletonAnimation, (Drawable), (Skeleton, StartAnimation, StartLoop, TimeScale, ZSpacing))
