/*
 * Runs the combo, guard, counter and charging states of a fighter. Entering resets a state's clock
 * and flags, the work of each frame moves the fighter or spawns objects, and the check that
 * follows picks the next state from the controller. Reports of blows arrive through ReloadState in
 * between and change how the running state continues. The state objects are reused, so whatever
 * entry does not reset carries over from the last visit.
 */
#include "fighters/states/CombatStates.h"

#include "battle/BattleInformation.h"
#include "fighters/AnimationIndex.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/StateSupport.h"
#include "foundation/audio/AudioHandle.h"
#include "skills/BaseSkill.h"
#include "skills/effects/FighterEffectSpam.h"
#include "skills/effects/GhostEffect.h"

namespace {

/// The share of a combo step's speed that really moves the fighter.
constexpr float LUNGE_SHARE = 0.4f;
constexpr float GUARD_FRICTION = 10;
constexpr float TRANSFORM_COST = 100;

}  // namespace

void CharacterAtkComboState::LoadData() {
    // The pointer leads into the current power level's data, so this has to run again after a
    // change of level.
    stateData = &_parent.currentPowerData().atkData.at(_comboIndex);
}

void CharacterAtkComboState::EnterState() {
    _runStateTime = 0;
    // A blow struck in the air gets no lunge.
    _atkSpeed = _parent.physicHandler->IsGrounded ? stateData->spdMax : 0;
    _atkDirection = _parent.GetAtkDirection();
    _isHitOP = _isHitBlock = false;
    _nextState = nullptr;
    _parent.PlayAnimation(_parent.currentPowerData().ComboAtkAnim.at(_comboIndex));
    _parent.UpdateFacingEnemy();
    _parent.audioHandle->PlaySound(stateData->atkSound);
}

void CharacterAtkComboState::ReloadState(const ReloadStateParam& param) {
    const auto* result = std::get_if<AtkReloadParam>(&param);
    if (!result) return;
    _isHitOP = result->isHitOP;
    _isHitBlock = result->isHitBlock;
    // A contact drops a follow-up that was already chosen; CheckNextState then asks for input
    // again in later frames.
    _nextState = nullptr;
}

void CharacterAtkComboState::ExcuseState() {
    if (!_isHitOP && !_isHitBlock && _runStateTime < stateData->moveTime) {
        // At speed 100 with friction 200, a frame of 0.02 s moves the fighter 0.8 and leaves a
        // speed of 96. Any contact, blocked or not, ends the lunge.
        _parent.physicHandler->Move({_atkDirection.x * _atkSpeed * Time::Delta() * LUNGE_SHARE, 0});
        _atkSpeed = _atkSpeed > 0 ? _atkSpeed - stateData->friction * Time::Delta() : 0;
    } else {
        _parent.ghostEffect->StopGhostFx();
    }
    _runStateTime += Time::Delta();
}

void CharacterAtkComboState::CheckNextState() {
    if (_nextState) {
        // A chosen follow-up waits for the animation to finish, and endTime no longer counts. With
        // changeTime 0.2 and endTime 0.5, a press at 0.3 is kept, while no press by 0.5 ends the
        // combo.
        if (_parent.AnimatorNormalizedTime() >= 1) _parent.ChangeState(*_nextState);
    } else if (_runStateTime > stateData->endTime) {
        _parent.ChangeState(_parent.inputCtr->IsMoving() ? *_parent.moveState : *_parent.idleState);
    } else if (_runStateTime > stateData->changeTime) {
        _nextState = ChosenFollowUp();
    }
}

BasicState* CharacterAtkComboState::ChosenFollowUp() const {
    const Controller& input = *_parent.inputCtr;
    // Before the last step only another attack continues the combo. The last step can lead into
    // guard, charging or a ki blast, in that order of preference.
    if (_comboIndex + 1 < GameConfig::MAX_ATK_COMBO) {
        return input.attack ? _parent.atkComboState[_comboIndex + 1].get() : nullptr;
    }
    if (input.blockHold) return _parent.blockState.get();
    if (input.charge && _parent.physicHandler->IsGrounded) return _parent.chargeEnergyState.get();
    return input.ki && _parent.normalSkillState->CanEnterState() ? _parent.normalSkillState.get() : nullptr;
}

void CharacterAtkComboState::ExitState() {
    // KI is paid once on leaving, however many contacts the step reported.
    if (_isHitOP && !_parent.IsMaxKi()) _parent.RecoveryKI();
    _parent.ghostEffect->StopGhostFx();
}

void CharacterBlockState::SetForce(Vec2 push, float time) {
    hitDirection = -_parent.GetOpDirection().x;
    // A guard takes half the push for half the time: speed 40 for 0.4 s becomes 20 for 0.2 s.
    // EnterState leaves these fields alone, so the force may be set before the state is entered.
    hitSpeed = push.x / 2;
    hitTime = time / 2;
    _parent.effectSpam->SpawnSmokeFX();
}

void CharacterBlockState::EnterState() {
    _parent.PlayAnimation(AnimationIndex::BLOCK);
}

void CharacterBlockState::ReloadState(const ReloadStateParam&) {
    _parent.ForceFacingEnemy();
}

void CharacterBlockState::ExcuseState() {
    if (hitTime <= 0) return;
    _parent.physicHandler->Move({hitDirection * hitSpeed * Time::Delta(), 0});
    // In a frame of 0.02 s the speed falls by a fifth, from 20 to 16.
    hitSpeed = hitSpeed > 0 ? hitSpeed * (1 - GUARD_FRICTION * Time::Delta()) : 0;
    hitTime -= Time::Delta();
}

void CharacterBlockState::CheckNextState() {
    if (!_parent.inputCtr->blockHold) _parent.ChangeState(*_parent.idleState);
}

void CharacterCounterState::LoadData() {
    stateData = &_parent.currentPowerData().counterStateData;
    PreloadAll(stateData->particleFx);
    PreloadAll(stateData->projectile);
}

void CharacterCounterState::EnterState() {
    _parent.canCounterAtk = true;
    _parent.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
    _parent.ghostEffect->RunGhostFx(_parent.currentPowerData().ghostColor);
    _parent.audioHandle->PlaySound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0;
    spawnProjectileIndex = spawnFXIndex = 0;
}

void CharacterCounterState::ReloadState(const ReloadStateParam&) {
    // The clock restarts because the spawn times of the strike count from the moment it is
    // triggered, not from the start of the stance.
    _runStateTime = 0;
    counterActive = true;
    _parent.PlayAnimation(AnimationIndex::COUNTER);
    _parent.ghostEffect->StopGhostFx();
    _parent.ForceFacingEnemy();
}

void CharacterCounterState::ExcuseState() {
    if (counterActive) {
        const auto spawn = [this](const auto& entry) {
            return SpawnFrom(_parent, entry.prefab, entry.offset, _parent.GetAtkDirection());
        };
        // Each projectile prefab has to carry a BaseSkill, which is started here; the effects are
        // only spawned.
        CreateDue(stateData->projectile, spawnProjectileIndex, _runStateTime,
                  [&](const Projectile& entry) { spawn(entry)->Get<BaseSkill>()->StartSkill(_parent); });
        CreateDue(stateData->particleFx, spawnFXIndex, _runStateTime, spawn);
    }
    _runStateTime += Time::Delta();
}

void CharacterCounterState::CheckNextState() {
    if (!IsOver()) return;
    // A stance that ran out untouched passes into the guard if block is still held; after a strike
    // the fighter goes to idle.
    _parent.ChangeState(!counterActive && _parent.inputCtr->blockHold ? *_parent.blockState : *_parent.idleState);
}

void CharacterCounterState::ExitState() {
    _parent.canCounterAtk = false;
    _parent.ghostEffect->StopGhostFx();
}

void CharacterChargeEnergyState::EnterState() {
    isActiveCharge = false;
    // Here the flag means that nothing is left to gain: full KI at the top level. Full KI at a
    // lower level leads to a transformation instead.
    isMaxKi = _parent.IsMaxKi() && _parent.isMaxPowerLevel();
    if (isMaxKi) {
        _parent.PlayAnimation(AnimationIndex::IDLE, true);
    } else if (_parent.IsMaxKi()) {
        Transform();
    } else {
        _parent.PlayAnimation(AnimationIndex::CHARGE, true);
        waitTime = _parent.currentPowerData().chargeEnergyData.waitTime;
    }
}

void CharacterChargeEnergyState::Transform() {
    _parent.SetKI(_parent.KI() - TRANSFORM_COST);
    _parent.PowerUpLevel();
    // Read after PowerUpLevel, so the colours and the waiting time are those of the new level.
    const CharacterInfo& level = _parent.currentPowerData();
    _parent.effectSpam->ShowAuraTranform(true, level.kiColor);
    _parent.PlayAnimation(AnimationIndex::TRANSFORM);
    _parent.audioHandle->PlaySound(SoundIndex::TRANSFORM);
    _parent.effectSpam->ActiveSuperAuraFX();
    waitTime = level.chargeEnergyData.tranformTime;
}

void CharacterChargeEnergyState::ExcuseState() {
    if (isActiveCharge && !isMaxKi) {
        Charge();
    } else {
        // The wait counts down first. From 0.03 with frames of 0.02 s it goes to 0.01 and -0.01,
        // and the third frame begins charging. After that it stays below zero, so releasing the
        // button can end the state at once.
        if (!isMaxKi && waitTime < 0) BeginCharging();
        waitTime -= Time::Delta();
    }
    _parent.UpdateFacingEnemy();
}

void CharacterChargeEnergyState::BeginCharging() {
    const CharacterInfo& level = _parent.currentPowerData();
    isActiveCharge = true;
    JoltCamera();
    _parent.PlayAnimation(AnimationIndex::CHARGE, true);
    _parent.effectSpam->ShowAura(true, _parent.physicHandler->IsGrounded, level.kiColor, level.kiColor2);
}

void CharacterChargeEnergyState::Charge() {
    if (!_parent.IsMaxKi()) {
        return _parent.SetKI(_parent.KI() + Time::Delta() * _parent.currentPowerData().chargeEnergyData.recoverySpd);
    }
    // Filling the bar does not transform the fighter. EnterState decides that, so the state has to
    // be left and entered again.
    isMaxKi = true;
    _parent.effectSpam->ShowAura(false);
    _parent.PlayAnimation(AnimationIndex::IDLE, true);
}

void CharacterChargeEnergyState::CheckNextState() {
    const Controller& input = *_parent.inputCtr;
    if (input.blockPress) {
        _parent.ChangeState(*_parent.counterState);
    } else if (input.ki || input.ultimate) {
        // If the ultimate cannot be entered, this branch still uses up the frame's input, and the
        // fighter remains in this state.
        if (_parent.ultimateSkillState->CanEnterState()) _parent.ChangeState(*_parent.ultimateSkillState);
    } else if (input.attack) {
        _parent.ChangeState(*_parent.superSkillState);
    } else if (input.charge) {
        // Holding charge keeps the state alive and turns the teleport button into a call for the
        // assist.
        if (input.teleport || input.assist_ultimate) _parent.BattleInfo->RequestAssist();
    } else if (waitTime <= 0) {
        _parent.ChangeState(*_parent.idleState);
    }
}

void CharacterChargeEnergyState::ExitState() {
    _parent.effectSpam->ShowAura(false);
}
