#pragma once

#include "fighters/HitData.h"
#include "fighters/states/BasicState.h"
#include "platform/Scene.h"

/// What the two hit reactions share: a push that friction wears down, and a stun. Any reload restarts the reaction.
class CharacterHitState : public BasicState {
public:
    /// The hit that is being suffered. It is set before the state is entered or reloaded.
    HitData hitData;

    void CheckNextState() override;
    void ExitState() override;

protected:
    using BasicState::BasicState;

    /// Starts the clock and the push afresh, away from the opponent.
    void Restart(float pushFactor);
    bool IsPushed() const { return _runStateTime < hitData.moveTime; }
    bool IsStunned() const { return _runStateTime <= hitData.stunTime; }
    Vec2 PushOfOneFrame() const { return Vec2(hitDirection, 1) * _hitSpeed * Time::Delta(); }
    /// False once nothing is left of the push.
    bool Slide();

    float hitDirection = 0;
    Vec2 _hitSpeed;
    float _runStateTime = 0;
};

/// A flinch.
class CharacterHitNormalState : public CharacterHitState {
public:
    explicit CharacterHitNormalState(BaseCharacter& parent) : CharacterHitState(parent, StateID::HitNormalStateID) {}

    void EnterState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void ExcuseState() override;
};

/// A knock-back, which bounces off the walls and may smash the fighter into the ground.
class CharacterHitHardState : public CharacterHitState {
public:
    explicit CharacterHitHardState(BaseCharacter& parent) : CharacterHitState(parent, StateID::HitHardStateID) {}

    void EnterState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void ExcuseState() override;
    void ExitState() override;

private:
    void KnockBack(float weakestPush);
    Routine CRGroundSmash();

    RoutineHandle mBreakGroundEffect;
    /// The key of the hit that began the state, and how many hits in a row have had it.
    HitDataIndexName mLastHitName = HitDataIndexName::NONE;
    int mSameHitTime = 0;
    int mAnimationIndex = 0;
    float timeSpamFX = 0;
};
