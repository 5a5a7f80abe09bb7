#pragma once

#include "fighters/HitData.h"
#include "platform/Scene.h"

class BaseCharacter;

/// The root of every skill object. Its creator places and aims it, and then calls `StartSkill` once.
class BaseSkill : public Behaviour {
public:
    /// What the hit checks look at: the other side's fighters, and other skills.
    LayerMask targetMask;
    Handle<BaseCharacter> owner;

    bool IsStarted() const { return mIsStarted; }
    /// Lets a skill whose start is delayed know its owner meanwhile.
    void ForceOwner(BaseCharacter& caster);

    virtual void StartSkill(BaseCharacter& caster);
    /// Replaces the keys of the owner's records for the small hits and the big one.
    virtual void SetHitDataIndex(HitDataIndexName /*normal*/, HitDataIndexName /*hard*/) {}
    /// In a beam clash: a tap of the owner's, and the other beam's speed.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    virtual void OppenentPushSpeed(float /*speed*/) {}
    virtual bool CanHitOppenent() { return false; }
    /// Another skill has cancelled this one.
    virtual void GetDestroy() {}

protected:
    void OnEnable() override { mIsStarted = false; }

private:
    bool mIsStarted = false;
};
