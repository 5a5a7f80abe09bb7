/*
 * Plays out a hit the fighter suffers: a push that friction wears down, and a stun that must run
 * out before the fighter may act again. Whoever starts or repeats a reaction fills in hitData
 * first, since Restart, the slide and both time limits read it. From then on ExcuseState moves the
 * fighter and advances the clock, and CheckNextState compares that clock with the stun. The hard
 * reaction adds chance, wall bounces, smoke and a ground smash that runs as a routine alongside
 * the state.
 */
#include "fighters/states/HitStates.h"

#include "fighters/AnimationIndex.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/StateSupport.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/effects/GhostEffect.h"

namespace {

constexpr int TRAIL_ORDER_WHEN_HIT = 0, TRAIL_ORDER = 2;
// A knock-back varies; one that follows another may be much weaker.
constexpr float WEAKEST_FIRST_PUSH = 0.8f, WEAKEST_FURTHER_PUSH = 0.5f, STRONGEST_PUSH = 1.05f;
constexpr float WALL_BOUNCE = -0.5f;
constexpr float SMOKE_INTERVAL = 0.2f;
/// When the back meets the ground in the falling animation.
constexpr float GROUND_SMASH_DELAY = 0.37f;
constexpr float GROUND_SMASH_BRAKE = 10;

}  // namespace

void CharacterHitState::Restart(float pushFactor) {
    _parent.ForceFacingEnemy();
    hitDirection = -_parent.GetOpDirection().x;
    // The factor scales the sideways push alone: a pushVector of (10, 4) with a factor of 0.8
    // starts at (8, 4).
    _hitSpeed = hitData.pushVector * Vec2(pushFactor, 1);
    _runStateTime = 0;
}

// Moves at the present speed, then slows it for the next frame: friction 2 over 0.02 seconds
// leaves 96 percent. Once the sideways speed is down to zero, the vertical speed is cleared with
// it.
bool CharacterHitState::Slide() {
    _parent.physicHandler->Move(PushOfOneFrame());
    const bool hasSpeed = _hitSpeed.x > 0;
    _hitSpeed *= hasSpeed ? 1 - hitData.friction * Time::Delta() : 0;
    return hasSpeed;
}

// The stun alone ends the state here, so a push with a longer moveTime is cut short.
void CharacterHitState::CheckNextState() {
    if (!IsStunned()) _parent.ChangeState(*_parent.idleState);
}

void CharacterHitState::ExitState() {
    _parent.ghostEffect->SetSprSortingOrder(TRAIL_ORDER);
}

void CharacterHitNormalState::EnterState() {
    _parent.ghostEffect->SetSprSortingOrder(TRAIL_ORDER_WHEN_HIT);
    ReloadState({});
}

void CharacterHitNormalState::ReloadState(const ReloadStateParam&) {
    if (_parent.isDead()) return;
    Restart(1);
    _parent.PlayAnimation(Random::Pick(AnimationIndex::HIT_NORMAL_0));
    _parent.physicHandler->Move(PushOfOneFrame());
}

void CharacterHitNormalState::ExcuseState() {
    if (IsPushed()) Slide();
    _runStateTime += Time::Delta();
}

void CharacterHitHardState::EnterState() {
    _parent.ghostEffect->SetSprSortingOrder(TRAIL_ORDER_WHEN_HIT);
    KnockBack(WEAKEST_FIRST_PUSH);
    mLastHitName = hitData.index;
    mSameHitTime = 1;
    if (hitData.index == HitDataIndexName::ATK_COMBO_4 && hitData.showSlowMotion && RollSlowMotion()) {
        _parent.CriticalHitCameraEffect();
    }
}

void CharacterHitHardState::ReloadState(const ReloadStateParam&) {
    if (_parent.isDead()) return;
    KnockBack(WEAKEST_FURTHER_PUSH);
    _parent.UpdateFacingEnemy();
    mSameHitTime = hitData.index == mLastHitName ? mSameHitTime + 1 : 1;
    // Entering with DASH_ATK counts 1, and a reload with the same key counts 2 and may roll the
    // slow motion; a third counts 3 and does not.
    if (hitData.showSlowMotion && mLastHitName == HitDataIndexName::DASH_ATK && mSameHitTime == 2 && RollSlowMotion()) {
        _parent.CriticalHitCameraEffect();
    }
}

void CharacterHitHardState::KnockBack(float weakestPush) {
    mAnimationIndex = Random::Pick(AnimationIndex::HIT_HARD);
    _parent.PlayAnimation(mAnimationIndex);
    _parent.ghostEffect->RunGhostFx(_parent.currentPowerData().ghostColor);
    Restart(Random::Float(weakestPush, STRONGEST_PUSH));
    _parent.physicHandler->GetHit(PushOfOneFrame());
    timeSpamFX = SMOKE_INTERVAL;
    if (mAnimationIndex != AnimationIndex::DEAD) return;
    mBreakGroundEffect.Stop();
    mBreakGroundEffect = _parent.StartRoutine(CRGroundSmash());
}

Routine CharacterHitHardState::CRGroundSmash() {
    co_await WaitForSeconds(GROUND_SMASH_DELAY);
    while (!_parent.physicHandler->IsGrounded) co_await NextFrame();
    _parent.effectSpam->SpawnGroundSmashFX();
    _hitSpeed /= GROUND_SMASH_BRAKE;
    _parent.physicHandler->GetHit(PushOfOneFrame());
}

void CharacterHitHardState::ExcuseState() {
    const FighterPhysicController& physics = *_parent.physicHandler;
    if (IsPushed()) {
        if (physics.IsHitWall) {
            // The direction carries strength as well as sign: 1 becomes -0.5 at the first bounce
            // and 0.25 at the second.
            hitDirection *= WALL_BOUNCE;
            _parent.effectSpam->SpawnWallHitFX(_parent.Position(), {hitDirection, 0});
        }
        if (Slide()) timeSpamFX -= Time::Delta();
        if (timeSpamFX <= 0 && mAnimationIndex != AnimationIndex::DEAD && physics.IsGrounded) {
            timeSpamFX = SMOKE_INTERVAL;
            _parent.effectSpam->SpawnSmokeFX();
        }
    } else {
        _parent.ghostEffect->StopGhostFx();
    }
    _runStateTime += Time::Delta();
}

void CharacterHitHardState::ExitState() {
    CharacterHitState::ExitState();
    _parent.ghostEffect->StopGhostFx();
    mLastHitName = HitDataIndexName::NONE;
    mSameHitTime = 0;
}
