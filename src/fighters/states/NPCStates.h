/*
 * Gives the player's states counterparts that the computer runs. NPCState derives from the state
 * it is given and adds a reference to the fighter's AI, so entering and acting are mostly
 * inherited, while CheckNextState puts its question to the AI. The AI object must outlive the
 * states, since they hold it by reference.
 */
#pragma once

#include "fighters/AIControl.h"
#include "fighters/NpcControl.h"
#include "fighters/states/CombatStates.h"
#include "fighters/states/HitStates.h"
#include "fighters/states/MovementStates.h"
#include "fighters/states/SkillStates.h"

// The computer's states act as the player's do, and ask the AI wherever those read the controls.

template <class State>
class NPCState : public State {
public:
    // Arguments after the parent go on to the wrapped state: an NPCAtkComboState built with a
    // combo index of 2 passes that 2 to CharacterAtkComboState.
    template <class... Rest>
    explicit NPCState(NpcControl& parent, Rest... rest) : State(parent, rest...), aiControl(parent.GetAIControl()) {}

protected:
    AIControl& aiControl;
};

class NPCIdleState final : public NPCState<CharacterIdleState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override { aiControl.IdleStateThinking(); }
};

class NPCMoveState final : public NPCState<CharacterMoveState> {
public:
    using NPCState::NPCState;
    void ExcuseState() override;
    void CheckNextState() override { aiControl.MoveStateThinking(moveDirection); }

private:
    // Stands in for the stick: it is handed to MoveStateThinking at each check, and ExcuseState
    // walks along its x.
    Vec2 moveDirection;
};

class NPCAtkComboState final : public NPCState<CharacterAtkComboState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override;
};

/// The AI never guards.
class NPCBlockState final : public NPCState<CharacterBlockState> {
public:
    using NPCState::NPCState;
    void SetForce(Vec2, float) override {}
};

class NPCChargeEnergyState final : public NPCState<CharacterChargeEnergyState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override { aiControl.ChargeEnergyStateThinking(isMaxKi); }
};

class NPCCounterState final : public NPCState<CharacterCounterState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override;
};

class NPCNormalSkillState final : public NPCState<CharacterNormalSkillState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override;

private:
    /// Throws another blast, with the other hand.
    void ResetSkill();
};

class NPCSuperSkillState final : public NPCState<CharacterSuperSkillState> {
public:
    using NPCState::NPCState;
    void CheckNextState() override {
        // Until the time is up the AI is not asked; after that it is asked at each check for as
        // long as the state lasts.
        if (IsOver()) aiControl.StrongAtkThinging();
    }

private:
    // The inherited ReloadState calls this when the skill reports its end, so the AI's task ends
    // there instead of a direct change to idle.
    void EndState() override { aiControl.EndCurrentTask(); }
};

class NPCUltimateSkillState final : public NPCState<CharacterUltimateSkillState> {
public:
    using NPCState::NPCState;
    void ExitState() override;
};

/// A hit makes the AI forget what it was about to do.
template <class Reaction>
class NPCHitState final : public NPCState<Reaction> {
public:
    using NPCState<Reaction>::NPCState;

    void EnterState() override {
        // The base class depends on Reaction, so its members are found only through this->.
        this->aiControl.CancelDelayedChange();
        Reaction::EnterState();
    }

    void CheckNextState() override {
        if (!this->IsStunned()) this->aiControl.EndCurrentTask();
    }
};

using NPCHitNormalState = NPCHitState<CharacterHitNormalState>;
using NPCHitHardState = NPCHitState<CharacterHitHardState>;
using NPCTeleportState = NPCState<CharacterTeleportState>;
using NPCDashState = NPCState<CharacterDashState>;
