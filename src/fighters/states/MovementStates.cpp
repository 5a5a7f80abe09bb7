/*
 * Turns the controls into standing, walking and jumping, and brings fighters onto and off the
 * field. Idle and move test the buttons in one if-chain each, so the order of the tests is the
 * priority of the buttons, and one check leads to one action at most. Move hands the stick to
 * Advance, which the computer's fighter calls with a direction and jump of its own. The jump-in
 * and jump-out states run on a countdown: EnterState sets _animTime, ExcuseState wears it down,
 * and CheckNextState moves on to nullState once it is spent.
 */
#include "fighters/states/MovementStates.h"

#include "battle/BattleCamera.h"
#include "battle/BattleInformation.h"
#include "battle/BattleManager.h"
#include "battle/MapInfo.h"
#include "fighters/AnimationIndex.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CombatStates.h"
#include "fighters/states/StateSupport.h"
#include "foundation/audio/AudioHandle.h"
#include "foundation/data/GlobalInfo.h"
#include "platform/Render.h"

namespace {

/// How far up the stick must point for a jump.
constexpr float JUMP_TILT = 0.5f;
constexpr float JUMP_IN_SECONDS = 0.18f;
constexpr float JUMP_OUT_SECONDS = 0.25f;

/// A fighter who is falling keeps whatever it plays.
void PlayStandingOrJumping(BaseCharacter& fighter) {
    const FighterPhysicController& physics = *fighter.physicHandler;
    // A vertical movement of exactly zero counts as standing even off the ground, so a falling
    // fighter, with y below zero, is what matches neither branch.
    if (physics.IsGrounded || physics.BecameGroundedThisFrame || physics.OnAirMovement.y == 0) {
        fighter.PlayAnimation(AnimationIndex::IDLE, true);
    } else if (physics.OnAirMovement.y > 0) {
        const bool isFemale = fighter.currentPowerData().isFemale;
        fighter.PlayAnimation(isFemale ? AnimationIndex::JUMP_FEMALE : AnimationIndex::JUMP_MALE);
    }
}

// A refused blast does nothing, and the caller has already taken its ki branch, so an attack or a
// step asked for in the same frame is passed over.
void TryKiBlast(BaseCharacter& fighter) {
    if (fighter.normalSkillState->CanEnterState()) fighter.ChangeState(*fighter.normalSkillState);
}

void TeleportOrSwitch(BaseCharacter& fighter) {
    if (fighter.teleportState->CanEnterState()) return fighter.ChangeState(*fighter.teleportState);
    fighter.BattleInfo->SwitchCharacter(0, true);
}

void PlayTeleport(BaseCharacter& fighter, int animation) {
    fighter.PlayAnimation(animation);
    fighter.audioHandle->PlaySound(SoundIndex::TELEPORT);
    fighter.ForceFacingEnemy();
}

}  // namespace

void CharacterIdleState::EnterState() {
    _parent.SetTouchable(true);
    // Runs the first update at once, so that facing and animation are right from the moment of
    // entry.
    ExcuseState();
}

void CharacterIdleState::ExcuseState() {
    _parent.UpdateFacingEnemy();
    PlayStandingOrJumping(_parent);
}

void CharacterIdleState::CheckNextState() {
    const Controller& input = *_parent.inputCtr;
    const bool isGrounded = _parent.physicHandler->IsGrounded;
    // The guard can begin in the air from here, while the move state asks for solid ground.
    if (input.blockHold) {
        _parent.ChangeState(*_parent.blockState);
    } else if (input.charge && isGrounded) {
        // A button whose condition fails lets the later tests decide: with charge pressed in the
        // air and the stick held, the chain runs on to the move state.
        _parent.ChangeState(*_parent.chargeEnergyState);
    } else if (input.ultimate && isGrounded && _parent.ultimateSkillState->CanEnterState()) {
        _parent.ChangeState(*_parent.ultimateSkillState);
    } else if (input.assist_ultimate && isGrounded && _parent.BattleInfo->CanRequestAssist()) {
        _parent.BattleInfo->RequestAssist();
    } else if (input.ki) {
        TryKiBlast(_parent);
    } else if (input.attack) {
        _parent.ChangeState(*_parent.atkComboState.front());
    } else if (input.IsMoving()) {
        _parent.ChangeState(*_parent.moveState);
    } else if (input.teleport) {
        TeleportOrSwitch(_parent);
    }
}

void CharacterMoveState::LoadData() {
    // This is a copy, so a change of currentPowerData reaches the walk only when LoadData runs
    // again.
    moveSpeed = _parent.currentPowerData().moveSpd;
}

void CharacterMoveState::ExcuseState() {
    Advance(_parent.inputCtr->moveX, _parent.inputCtr->moveY > JUMP_TILT);
}

void CharacterMoveState::Advance(float direction, bool jump) {
    FighterPhysicController& physics = *_parent.physicHandler;
    if (jump) {
        // The sideways part of a jump is settled here: no branch below moves a fighter who is off
        // the ground.
        physics.Jump(GlobalInfo::CharacterJump * Vec2(direction, 1));
    } else if (physics.IsGrounded) {
        physics.Move({direction * moveSpeed.x * Time::Delta(), 0});
    }

    _parent.UpdateFacingEnemy();
    if (!physics.IsGrounded || physics.BecameGroundedThisFrame) {
        PlayStandingOrJumping(_parent);
    } else if (direction != 0) {
        // Both sides must agree: facing left with a direction of -1 compares false with false,
        // which makes it a step forward.
        const bool isForward = (direction > 0) == _parent.isFacingRight;
        _parent.PlayAnimation(isForward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK, true);
    }
}

// The ultimate and the assist are not tested here, so they have to wait until the fighter is back
// in idle.
void CharacterMoveState::CheckNextState() {
    const Controller& input = *_parent.inputCtr;
    const bool isGrounded = _parent.physicHandler->IsGrounded;
    if (input.blockHold && isGrounded) {
        _parent.ChangeState(*_parent.blockState);
    } else if (input.charge && isGrounded) {
        _parent.ChangeState(*_parent.chargeEnergyState);
    } else if (input.ki) {
        TryKiBlast(_parent);
    } else if (input.attack) {
        _parent.ChangeState(*_parent.atkComboState.front());
    } else if (input.teleport) {
        TeleportOrSwitch(_parent);
    } else if (!input.IsMoving()) {
        _parent.ChangeState(*_parent.idleState);
    }
}

void CharacterAssistJumpInState::EnterState() {
    // The fighter is placed before it is shown, so it does not appear at its old position.
    _parent.Object().SetPosition(Entrance());
    _parent.ShowCharacter();
    PlayTeleport(_parent, AnimationIndex::TELEPORT_SHOW);
    _animTime = JUMP_IN_SECONDS;
}

Vec3 CharacterAssistJumpInState::Entrance() const {
    // In a switch this is still the fighter who leaves.
    const BaseCharacter& current = *_parent.BattleInfo->CurrentCharacter();
    if (current.HP() > 0) return (_parent.IsAssist() ? current : *_parent.BattleInfo->LastCharacter()).Position();

    const BattleCamera& camera = BattleCamera::I();
    const float centre = camera.MainCamera()->Object().Position().x;
    // The side away from the opponent is chosen. With the centre at 40, the opponent at 50 and
    // GetLeft giving -30, the entrance is at 40 - 15 = 25, before the clamp.
    const float farEdge = _parent.Opponent().Position().x > centre ? camera.GetLeft() : camera.GetRight();
    // The close-up of a knock-out looks past the arena's ends.
    constexpr float WALL_CLEARANCE = 15;
    const MapInfo& map = *BattleManager::I().currentMap;
    // std::clamp needs its lower bound not to exceed its upper one, so a map must be at least
    // twice WALL_CLEARANCE wide, which is 30.
    const float x = std::clamp(centre + farEdge / 2, map.left + WALL_CLEARANCE, map.right - WALL_CLEARANCE);
    return {x, current.Position().y, current.Position().z};
}

void CharacterAssistJumpInState::ExcuseState() {
    _animTime -= Time::Delta();
}

void CharacterAssistJumpInState::CheckNextState() {
    if (_animTime <= 0) _parent.ChangeState(*_parent.nullState);
}

void CharacterAssistJumpOutState::EnterState() {
    _parent.SetTouchable(false);
    PlayTeleport(_parent, AnimationIndex::TELEPORT_HIDE);
    _animTime = JUMP_OUT_SECONDS;
}

void CharacterAssistJumpOutState::ExcuseState() {
    _animTime -= Time::Delta();
}

void CharacterAssistJumpOutState::CheckNextState() {
    if (_animTime > 0) return;
    _parent.HideCharacter();
    _parent.ChangeState(*_parent.nullState);
}

void CharacterAssistJumpOutState::ExitState() {
    // Undoes the SetTouchable(false) of EnterState, which would otherwise outlast this state.
    _parent.SetTouchable(true);
}

void CharacterDeadState::EnterState() {
    _parent.PlayAnimation(AnimationIndex::DEAD);
    _parent.UpdateFacingEnemy();
}

void CharacterWinState::EnterState() {
    _parent.StopFacingEnemy();
}
