#pragma once

#include "skills/controls/SkillControl.h"

struct TeleportSkillPhase {
    std::string SkillAnimation;
    /// Where the owner appears, from the opponent.
    Vec3 TargetPosition;
    /// Timed from the start of the phase.
    Projectile DamageObject;
    float DelayTime = 0;
    /// The owner vanishes first; and hits whatever lies between it and where it appears.
    bool NeedTeleportIn = false, HitWhenTeleport = false;
};
BOOST_DESCRIBE_STRUCT(TeleportSkillPhase, (),
                      (SkillAnimation, TargetPosition, DamageObject, DelayTime, NeedTeleportIn, HitWhenTeleport))

/// Strikes from one side of the opponent after another, untouchable. It reports no end.
class TeleportSkillControl final : public SkillControl {
public:
    /// With `isBulletHit`: put on the opponent once `PrepareAnim` has played, and the owner moves faster.
    Prefab bulletHit;
    float timeToStartSound = 0, timeToLoopSound = 0, timeToEndSound = 0;
    std::string PrepareAnim;
    /// The owner vanishes with a sign; or with `PrepareAnim`, which must then be the phase's own animation.
    bool isPain = false, isMightGuy = false;
    bool isBulletHit = false, isMove = false;
    std::vector<TeleportSkillPhase> TeleportPhases;

    void StartSkill(BaseCharacter& caster) override;

private:
    void OnDisable() override;
    void OnAnimComplete(const std::string& name) override;
    void StartPhase();
    void Appear(const TeleportSkillPhase& phase) const;
    void HitOnTheWay(Vec2 destination) const;
    void SetSkeletonSpeed(float speed) const;
    Routine SequencePlaySound();

    std::size_t mPhaseIndex = 0;
    bool isSpawnOneHit = true;
};
BOOST_DESCRIBE_STRUCT(TeleportSkillControl, (),
                      (bulletHit, timeToStartSound, timeToLoopSound, timeToEndSound, PrepareAnim, isPain, isMightGuy,
                       isBulletHit, isMove, TeleportPhases))
