#pragma once

#include "platform/Scene.h"
#include "platform/Skeleton.h"

namespace Tessaro::Anim {

/// One step of a flow. Without a name it only waits. Without a duration a one-shot lasts its own length, and a loop
/// takes no time.
struct AutoAnimInfo {
    std::string name;
    bool loop = false;
    float duration = 0;
};
BOOST_DESCRIBE_STRUCT(AutoAnimInfo, (), (name, loop, duration))

/// Plays a fixed list of animations from its start, on its own skeleton or on another one.
class TQSpineAutoAnim final : public Behaviour {
public:
    std::vector<AutoAnimInfo> AnimFlowData;

    void SetAnimationPlayer(Handle<SkeletonAnimation> skeleton) { mAnimationPlayer = skeleton; }

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(CRPlayAnimationThread()); }
    Routine CRPlayAnimationThread();

    Handle<SkeletonAnimation> mAnimationPlayer;
};
BOOST_DESCRIBE_STRUCT(TQSpineAutoAnim, (), (AnimFlowData))

}  // namespace Tessaro::Anim
