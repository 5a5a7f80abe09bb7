#pragma once

#include <span>
#include <unordered_map>

#include "platform/Skeleton.h"
#include "skills/animation/TQBaseAnimator.h"

namespace Tessaro::Anim {

/// The animator of the `SkeletonAnimation` on the same object. That skeleton keeps its own speed until a speed or a
/// status is set here.
class TQSpineAnimator : public TQBaseAnimator {
public:
    /// Empties every slot of the object's skeleton, if it has one, and then applies each "any/slot/attachment".
    /// A config with fewer parts is skipped.
    static void SetupAttachments(SceneObject& object, std::span<const std::string> configs);

    Handle<SkeletonAnimation> SkeletionAni() const { return mAnimator; }

    float normalizedTime() const override;
    bool status() const override { return !isDisable; }
    void SetStatus(bool enabled) override;
    float playSpeed() const override { return _playSpeed; }
    void SetPlaySpeed(float speed) override;

    /// Leaves an animation alone that is already playing with this loop flag, whatever `force` says.
    /// An animation that the skeleton lacks is a `SkeletonError`.
    void Play(std::string_view name, bool loop, bool force) override;
    void Play(int hash, bool loop, bool force) override;

private:
    void OnWake() override;
    void OnStart() override;

    Handle<SkeletonAnimation> mAnimator;
    std::unordered_map<int, std::string_view> sHashToName;
    float _playSpeed = 0;
    bool isDisable = false;
};
BOOST_DESCRIBE_STRUCT(TQSpineAnimator, (), ())

}  // namespace Tessaro::Anim
