/*
 * Carriers fly to the opponent and launch their ExplosionHit there, while dealing no damage
 * themselves. A curve needs BendCurve first, which fixes its start and middle, and then
 * FollowCurve in each frame, which moves along it towards the opponent's present position. The
 * guided ones also wait for the FinishAnimation routine, which sets isMove when the opening is
 * over.
 */
#include "skills/projectiles/Carriers.h"

#include "fighters/BaseCharacter.h"
#include "foundation/audio/AudioHandle.h"
#include "platform/Skeleton.h"

REGISTER_COMPONENT(ExplosionBlast)
REGISTER_COMPONENT(BulletMoveBezierSkill)
REGISTER_COMPONENT(BulletMoveAroundEnemySkill)

Vec2 CarrierSkill::CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    // Halfway the weights are 0.25, 0.5 and 0.25, so the curve rises only half as high as its
    // middle point: (0, 0), (50, 40) and (100, 0) give (50, 20).
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

void CarrierSkill::BendCurve(float bend) {
    // The curve starts where the carrier is at this moment, so any placing must come before this
    // call.
    V2Pos0 = Position();
    V2Pos1 = Vec2(owner->Position() + Opponent().Position()) / 2.0f + Vec2(0, bend);
}

void CarrierSkill::FollowCurve(float sharePerSecond) {
    tParam += Time::Delta() * sharePerSecond;
    const Vec2 next = CalculateQuadraticBezierPoint(tParam, V2Pos0, V2Pos1, Opponent().Position());
    // The heading is taken from the old position, so it must be set before the move, after which
    // the difference would be zero.
    Object().SetRight(next - Vec2(Position()));
    Object().SetPosition(Vec3(next, 0));
}

int CarrierSkill::TouchedFighters() const {
    return static_cast<int>(std::ranges::count(Touching(), Contact::Fighter, &Contact::What));
}

void CarrierSkill::Explode() const {
    const Vec3 right = Object().Right();
    // The x part of the offset follows the heading: an offset of (10, 5) becomes (-10, 5) for a
    // carrier that faces left.
    Launch(ExplosionHit.prefab, Position() + ExplosionHit.offset * Vec3(right.x, 1, 1), right);
}

void ExplosionBlast::StartSkill(BaseCharacter& caster) {
    constexpr float BENDS_UP_ABOVE = 20;
    BaseSkill::StartSkill(caster);
    if (RandomYPos && isMoveBezier) {
        BendCurve(Random::Float(minMoveBezierY, maxMoveBezierY) * (Position().y > BENDS_UP_ABOVE ? 1 : -1));
    } else if (RandomYPos) {
        const float y = owner->CalculatorSpawnPosition({0, Random::Float(MinYPos, MaxYPos), 0}).y;
        Object().SetPosition(Vec2(Position().x, y));
    } else if (RandomXPos) {
        const float x = Opponent().CalculatorSpawnPosition({Random::Float(MinXPos, MaxXPos), 0, 0}).x;
        Object().SetPosition(Vec2(x, Position().y));
        StartRoutine(TimeToDestroyObject());
    }
}

void ExplosionBlast::Step() {
    // The falling one never tests for fighters; it explodes only when TimeToDestroyObject runs
    // out.
    if (RandomXPos) return Advance(-Object().Up(), moveSpeed);
    if (isMoveBezier) {
        FollowCurve(moveBezierSpeed);
    } else {
        Advance(Object().Right(), moveSpeed);
    }
    for (int touched = TouchedFighters(); touched > 0; --touched) {
        Explode();
        Object().Destroy();
    }
}

Routine ExplosionBlast::TimeToDestroyObject() {
    co_await WaitForSeconds(timeToDestroy);
    owner->audioHandle->PlaySound(SoundIndex::HIT_SKILL);
    Explode();
    Object().Destroy();
}

Routine GuidedIntro::FinishAnimation(Handle<SceneObject> object) {
    const Handle<SkeletonAnimation> skeleton = object->Get<SkeletonAnimation>();
    skeleton->SetAnimation(StartAnimation, false);
    co_await WaitForSeconds(skeleton->Current()->Animation->Duration());
    skeleton->SetAnimation(LoopAnimation, true);
    co_await WaitForSeconds(timeToAction);
    isMove = true;
}

void BulletMoveBezierSkill::StartSkill(BaseCharacter& caster) {
    constexpr float STRAIGHT_BENDS_UP_FROM = 40;
    BaseSkill::StartSkill(caster);
    StartRoutine(FinishAnimation(&Object()));
    const bool bendsUp = isMoveBezier ? Position().y > 0 : Position().y >= STRAIGHT_BENDS_UP_FROM;
    BendCurve(Random::Float(minY, maxY) * (bendsUp ? 1 : -1));
}

void BulletMoveBezierSkill::Step() {
    constexpr float FLIGHT_AFTER_HIT = 1;
    if (!isMove) return;
    if (isMoveBezier) {
        FollowCurve(moveSpeed);
    } else {
        GhostMove();
    }

    for (int touched = TouchedFighters(); touched > 0 && isOneHit; --touched) {
        Explode();
        // On the curve the first explosion is the only one, and the carrier flies on for a second.
        // Otherwise each fighter touched in this frame sets off one, and the carrier goes at once.
        isOneHit = !isMoveBezier;
        Object().DestroyAfter(isMoveBezier ? FLIGHT_AFTER_HIT : 0);
    }
}

void BulletMoveBezierSkill::GhostMove() {
    mFlightTime += Time::Delta();
    if (mFlightTime > timeToMoveBezier) return FollowCurve(moveBezierSpeed);
    Object().SetPosition(MoveTowards(Position(), Opponent().Position(), moveSpeed * Time::Delta()));
    // The curve's start is moved along during the straight flight, so that the curve begins where
    // that flight ends and the carrier does not jump back.
    V2Pos0 = Position();
}

void BulletMoveAroundEnemySkill::StartSkill(BaseCharacter& caster) {
    BaseSkill::StartSkill(caster);
    StartRoutine(FinishAnimation(&Object()));
}
