#pragma once

#include "skills/AuthoredTremors.h"

/// A blast that hits once, at a set time, all within twice its collider's radius.
class ExplosionSkill final : public BaseSkill {
public:
    float checkHitTime = 1;
    /// The speed of its particles.
    float PlayBackTime = 1;
    float DestroyTime = 5;

private:
    void OnWake() override { SetParticleSpeed(PlayBackTime); }
    void Step() override;

    bool checkHit = true;
    float currentTime = 0;
};
BOOST_DESCRIBE_STRUCT(ExplosionSkill, (), (checkHitTime, PlayBackTime, DestroyTime))

/// An area that hits at set times. It can be pinned to a victim.
class DelayMultiHitSkill final : public BaseSkill, public AuthoredTremors {
public:
    std::string finalAnim;
    std::vector<float> HitCheckTime;
    float PlaybackSpeed = 1;
    float timeToPlayAnimFinal = 0;
    bool BigHitAtLast = true;
    /// It cancels blasts, and gives way to beams.
    bool HitOtherBlast = true;
    bool AutoDestroyIfEnemyDie = false;
    /// The owner plays `finalAnim` after the big hit. If the area has a skeleton, the owner is untouchable until then
    /// and the area's creator must remove it.
    bool isPlayAnimFinal = false;
    /// It lasts four seconds, whatever else is set.
    bool isMifune = false;

    void StartSkill(BaseCharacter& caster) override;
    void SetHitDataIndex(HitDataIndexName normal, HitDataIndexName hard) override { TakeRecords(normal, hard); }
    void FollowHitTarget(SceneObject& target);

private:
    void OnWake() override;
    void OnDisable() override { ReleaseOwner(); }
    void Step() override;
    void CheckHit(std::size_t index);
    void HitFighter(const Contact& contact, bool isBig);
    Routine TimeToPlayAnimEnd();
    void ReleaseOwner();

    std::vector<bool> hitChecked;
    float currentTime = 0;
    Handle<SceneObject> followTarget;
    Vec2 followOffset;
    bool mShieldsOwner = false;
    RoutineHandle mFinalAnimation;
};
BOOST_DESCRIBE_STRUCT(DelayMultiHitSkill, (AuthoredTremors),
                      (finalAnim, HitCheckTime, PlaybackSpeed, timeToPlayAnimFinal, BigHitAtLast, HitOtherBlast,
                       AutoDestroyIfEnemyDie, isPlayAnimFinal, isMifune))

/// A rocket that arcs up between the fighters, and dives at the opponent together with the rest of its volley.
class Firework final : public BaseSkill {
public:
    float moveSpeed = 400;
    float randomRadius = 0;
    float minHeight = 2;
    float maxHeight = 5;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    void Dive(float spread);
    void ForceEndSKill(Vec3 point);

    /// The game time at which the current volley dives, on either side.
    static inline double sSyncTime = 0;
};
BOOST_DESCRIBE_STRUCT(Firework, (), (moveSpeed, randomRadius, minHeight, maxHeight))
