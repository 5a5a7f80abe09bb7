/*
 * Lets the AI choose what follows once an action has run its time, where the player's states would
 * go back to idle.
 */
#include "fighters/states/NPCStates.h"

#include "fighters/AnimationIndex.h"

void NPCMoveState::ExcuseState() {
    constexpr int JUMP_PERCENT_A_FRAME = 5;
    Advance(moveDirection.x, Random::Int(0, 100) < JUMP_PERCENT_A_FRAME);
}

void NPCAtkComboState::CheckNextState() {
    // Both the clock and the animation must be done: past endTime, a normalized time of 0.9 still
    // holds the step.
    if (_runStateTime <= stateData->endTime || _parent.AnimatorNormalizedTime() <= 1) return;
    if (!aiControl.AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock)) _parent.ChangeState(*_parent.idleState);
}

void NPCCounterState::CheckNextState() {
    if (!IsOver()) return;
    if (counterActive) {
        aiControl.CounterThinging();
    } else {
        aiControl.EndCurrentTask();
    }
}

void NPCNormalSkillState::CheckNextState() {
    if (IsOver() && aiControl.NormalMoveThinging()) ResetSkill();
}

void NPCNormalSkillState::ResetSkill() {
    isLeftHand = !isLeftHand;
    // A throw that is playing already would not start again.
    _parent.PlayAnimation(AnimationIndex::IDLE, true);
    // Cast pays the KI again and restarts the clock, but mReleaseTime stays as EnterState drew it.
    Cast(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
}

void NPCUltimateSkillState::ExitState() {
    aiControl.CompleteTask();
    CharacterUltimateSkillState::ExitState();
}
