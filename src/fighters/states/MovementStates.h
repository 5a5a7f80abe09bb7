#pragma once

#include "fighters/CharacterInfo.h"
#include "fighters/states/BasicState.h"

/// Standing: the hub from which every move begins.
class CharacterIdleState : public BasicState {
public:
    explicit CharacterIdleState(BaseCharacter& parent) : BasicState(parent, StateID::IdleStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
};

/// Walking and jumping. There is no steering in the air.
class CharacterMoveState : public BasicState {
public:
    explicit CharacterMoveState(BaseCharacter& parent) : BasicState(parent, StateID::MoveStateID) {}

    void LoadData() override;
    void ExcuseState() override;
    void CheckNextState() override;

protected:
    /// `direction` runs from -1 to 1.
    void Advance(float direction, bool jump);

private:
    Vec2 moveSpeed;
};

/// Appearing on the field, for a switch or an assist.
class CharacterAssistJumpInState final : public BasicState {
public:
    explicit CharacterAssistJumpInState(BaseCharacter& parent) : BasicState(parent, StateID::AssitJumpInID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;

private:
    Vec3 Entrance() const;

    float _animTime = 0;
};

/// Leaving the field, untouchable.
class CharacterAssistJumpOutState final : public BasicState {
public:
    explicit CharacterAssistJumpOutState(BaseCharacter& parent) : BasicState(parent, StateID::AssitJumpOutID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

private:
    float _animTime = 0;
};

class CharacterDeadState final : public BasicState {
public:
    explicit CharacterDeadState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}

    void EnterState() override;
};

class CharacterWinState final : public BasicState {
public:
    explicit CharacterWinState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}

    void EnterState() override;
};

/// Nothing leads into the dash.
class CharacterDashState : public BasicState {
public:
    explicit CharacterDashState(BaseCharacter& parent) : BasicState(parent, StateID::DashStateID) {}
};

/// The teleport always refuses, which leaves its button to switch fighters.
class CharacterTeleportState : public BasicState {
public:
    explicit CharacterTeleportState(BaseCharacter& parent) : BasicState(parent, StateID::DashStateID) {}

    bool CanEnterState() const override { return false; }
};
