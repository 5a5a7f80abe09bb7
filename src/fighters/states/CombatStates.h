#pragma once

#include "fighters/CharacterInfo.h"
#include "fighters/states/BasicState.h"

/// One step of the melee combo. Its animation's event arms the hitbox.
class CharacterAtkComboState : public BasicState {
public:
    CharacterAtkComboState(BaseCharacter& parent, int comboIndex)
        : BasicState(parent, StateID::AtkComboStateID), _comboIndex(comboIndex) {}

    void LoadData() override;
    void EnterState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    int _comboIndex;
    const AtkStateData* stateData = nullptr;
    float _runStateTime = 0;
    bool _isHitOP = false, _isHitBlock = false;

private:
    BasicState* ChosenFollowUp() const;

    float _atkSpeed = 0;
    Vec2 _atkDirection;
    BasicState* _nextState = nullptr;
};

/// The guard: it takes no damage, and slides back.
class CharacterBlockState : public BasicState {
public:
    explicit CharacterBlockState(BaseCharacter& parent) : BasicState(parent, StateID::BlockStateID) {}

    /// Starts the slide of a guarded hit: half its push for half its time.
    virtual void SetForce(Vec2 push, float time);

    void EnterState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void ExcuseState() override;
    void CheckNextState() override;

private:
    float hitDirection = 0;
    float hitSpeed = 0;
    float hitTime = 0;
};

/// A short stance that turns a blow back on the attacker, and the strike that follows. Any reload starts the strike.
class CharacterCounterState : public BasicState {
public:
    explicit CharacterCounterState(BaseCharacter& parent) : BasicState(parent, StateID::CounterStateID) {}

    void LoadData() override;
    void EnterState() override;
    void ReloadState(const ReloadStateParam& param) override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    /// The strike, or else the stance, has run its time.
    bool IsOver() const { return _runStateTime > (counterActive ? stateData->counterTime : stateData->endTime); }

    bool counterActive = false;

private:
    const CounterStateData* stateData = nullptr;
    float _runStateTime = 0;
    std::size_t spawnProjectileIndex = 0, spawnFXIndex = 0;
};

/// Charging KI. Begun with a full pool, it raises the fighter's power level first.
class CharacterChargeEnergyState : public BasicState {
public:
    explicit CharacterChargeEnergyState(BaseCharacter& parent) : BasicState(parent, StateID::ChargeEnergyStateID) {}

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;

protected:
    bool isMaxKi = false;

private:
    void Transform();
    void BeginCharging();
    void Charge();

    bool isActiveCharge = false;
    float waitTime = 0;
};
