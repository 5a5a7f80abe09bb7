#pragma once

#include "skills/AuthoredTremors.h"

/// A bullet that flies along its right axis, and that other skills can cancel.
class BlastSkill : public BaseSkill {
public:
    float moveSpeed = 500;
    float lifeTime = 5;

    void StartSkill(BaseCharacter& caster) override;
    void GetDestroy() override;

protected:
    virtual void CheckHit() = 0;
    /// Hits a fighter from where the bullet is, shows the effect at the contact, and ends the bullet.
    void BurstOn(const Contact& contact, const HitData* record, Tremor tremor);

private:
    void Step() final;
};
BOOST_DESCRIBE_STRUCT(BlastSkill, (), (moveSpeed, lifeTime))

/// The ordinary ki blast. It ends at the first thing in its way.
class KiBlast final : public BlastSkill {
    void CheckHit() override;
};
BOOST_DESCRIBE_STRUCT(KiBlast, (BlastSkill), ())

/// The bullet of a strong attack or an ultimate.
class UltimateKiBlast final : public BlastSkill, public AuthoredTremors {
public:
    bool useHitHard = false;
    /// It cancels the blasts that it touches.
    bool isKiBlast = true;

private:
    void CheckHit() override;
};
BOOST_DESCRIBE_STRUCT(UltimateKiBlast, (BlastSkill, AuthoredTremors), (useHitHard, isKiBlast))

/// A star that is aimed at the opponent. It strikes once, on a fighter or the ground, and leaves another skill there.
class StarDustSkill final : public BaseSkill {
public:
    float moveSpeed = 1;
    Vec3 targetOffset;
    Prefab HitSkill;
    float DestroyTime = 5;
    /// False to fly level.
    bool DirectionOPP = true;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    void CheckHit();
    void HitObject(const Contact& contact);

    Vec3 moveDirection;
    /// Whatever it touches first uses up its hit.
    bool isOneHit = true;
};
BOOST_DESCRIBE_STRUCT(StarDustSkill, (), (moveSpeed, targetOffset, HitSkill, DestroyTime, DirectionOPP))

/// Dives to the ground near the opponent, and leaves an area there. It hits nothing itself.
class UltimateKiBlastOnGround final : public BaseSkill {
public:
    Prefab HitPrefab;
    float moveSpeed = 500;
    float randomRange = 5;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;

    Vec3 moveDirection;
};
BOOST_DESCRIBE_STRUCT(UltimateKiBlastOnGround, (), (HitPrefab, moveSpeed, randomRange))

/// A burst that grows from its collider's radius and grinds all inside. The state that made it removes it.
class KillSelf final : public BaseSkill {
public:
    float targetRadius = 20;
    float targetTime = 1;

private:
    void Step() override;
    void CheckHit();

    /// The growth, from 0 to 1.
    float colliderTime = 0;
    bool isEndSkill = false;
    Grind mGrind;
};
BOOST_DESCRIBE_STRUCT(KillSelf, (), (targetRadius, targetTime))

/// A phantom that is aimed at the opponent, strikes once with the big hit, and ends the move.
class GhostSkill final : public BaseSkill {
public:
    float moveSpeed = 1;
    Vec3 targetOffset;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    void ForceEndSKill();

    Vec3 moveDirection;
};
BOOST_DESCRIBE_STRUCT(GhostSkill, (), (moveSpeed, targetOffset))

/// A mark that templates may carry. It does nothing.
class SpawnRandomBullet final : public Component {};
BOOST_DESCRIBE_STRUCT(SpawnRandomBullet, (), ())
