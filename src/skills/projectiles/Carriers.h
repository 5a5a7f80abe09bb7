#pragma once

#include "skills/BaseSkill.h"

/// A projectile that hurts nobody itself, but sets off another skill where it arrives. It can home in on the opponent
/// along a curve.
class CarrierSkill : public BaseSkill {
public:
    Projectile ExplosionHit;

protected:
    static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

    /// Puts the curve's middle point that far above the point between the two fighters.
    void BendCurve(float bend);
    /// The curve's end is wherever the opponent is now. Past it the carrier flies on.
    void FollowCurve(float sharePerSecond);
    int TouchedFighters() const;
    void Explode() const;

    Vec2 V2Pos0;

private:
    Vec2 V2Pos1;
    float tParam = 0;
};
BOOST_DESCRIBE_STRUCT(CarrierSkill, (), (ExplosionHit))

/// A carrier that flies level, homes in, or falls on the opponent from above. Only the falling one ends by itself.
class ExplosionBlast final : public CarrierSkill {
public:
    float moveSpeed = 500;
    float moveBezierSpeed = 0;
    float lifeTime = 5;
    /// Where the falling one starts, from the opponent; and the level one, from the owner.
    float MaxXPos = 0, MinXPos = 0, MaxYPos = 0, MinYPos = 0;
    float minMoveBezierY = 0, maxMoveBezierY = 0;
    float timeToDestroy = 0;
    /// The first makes it fall; the second alone flies level at a random height, and with the third homes in.
    bool RandomXPos = false, RandomYPos = false, isMoveBezier = false;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    Routine TimeToDestroyObject();
};
BOOST_DESCRIBE_STRUCT(ExplosionBlast, (CarrierSkill),
                      (moveSpeed, moveBezierSpeed, lifeTime, MaxXPos, MinXPos, MaxYPos, MinYPos, minMoveBezierY,
                       maxMoveBezierY, timeToDestroy, RandomXPos, RandomYPos, isMoveBezier))

/// The fields and the opening of a projectile that has a skeleton of its own: it appears, hovers, and then sets off.
struct GuidedIntro {
    std::string StartAnimation, LoopAnimation;
    float timeToAction = 0;
    bool isMove = false;

    Routine FinishAnimation(Handle<SceneObject> object);
};
BOOST_DESCRIBE_STRUCT(GuidedIntro, (), (StartAnimation, LoopAnimation, timeToAction))

/// A guided carrier. With `isMoveBezier` it takes the curve at once, at `moveSpeed` curves a second; otherwise it first
/// flies straight at `moveSpeed` units a second.
class BulletMoveBezierSkill final : public CarrierSkill, public GuidedIntro {
public:
    float moveSpeed = 0;
    float moveBezierSpeed = 0;
    float timeToMoveBezier = 0;
    float minY = 0, maxY = 0;
    bool isMoveBezier = false;

    void StartSkill(BaseCharacter& caster) override;

private:
    void Step() override;
    void GhostMove();

    float mFlightTime = 0;
    bool isOneHit = true;
};
BOOST_DESCRIBE_STRUCT(BulletMoveBezierSkill, (CarrierSkill, GuidedIntro),
                      (moveSpeed, moveBezierSpeed, timeToMoveBezier, minY, maxY, isMoveBezier))

/// Only the opening of a guided projectile: whatever else it does is in its animation.
class BulletMoveAroundEnemySkill final : public BaseSkill, public GuidedIntro {
public:
    float moveSpeed = 0, pathResolution = 0, moveDuration = 1;

    void StartSkill(BaseCharacter& caster) override;
};
BOOST_DESCRIBE_STRUCT(BulletMoveAroundEnemySkill, (GuidedIntro), (moveSpeed, pathResolution, moveDuration))
