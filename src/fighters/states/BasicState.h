#pragma once

#include <variant>

class BaseCharacter;

/// The dead and win states share the null state's value, and the teleport state the dash's.
enum class StateID {
    NullStateID,
    IdleStateID,
    MoveStateID,
    BlockStateID,
    ChargeEnergyStateID,
    DashStateID,
    AtkComboStateID,
    SuperSkillStateID,
    NormalSkillStateID,
    CounterStateID,
    UltimateSkillStateID,
    HitNormalStateID,
    HitHardStateID,
    AssitJumpInID,
    AssitJumpOutID,
};

constexpr bool IsHitState(StateID id) {
    return id == StateID::HitNormalStateID || id == StateID::HitHardStateID;
}

/// What became of a melee blow.
struct AtkReloadParam {
    bool isHitOP = false;
    bool isHitBlock = false;
};

/// What became of a skill. The ultimate reads `isLosehitFight` first, then `isEndSkill`, then `isHitSuperSkill`.
struct SuperSkillReloadParam {
    bool isEndSkill = false;
    /// A beam clash has begun.
    bool isHitSuperSkill = false;
    /// The clash is lost, or the move has missed.
    bool isLosehitFight = false;
};

/// Empty, it only re-triggers the state.
using ReloadStateParam = std::variant<std::monostate, AtkReloadParam, SuperSkillReloadParam>;

/// One thing that a fighter can be doing. The fighter owns one object of each state, and reuses it for the whole
/// battle.
class BasicState {
public:
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;
    virtual ~BasicState() = default;

    StateID ID() const { return _stateID; }

    /// Takes the state's tuning from the fighter's current power level.
    virtual void LoadData() {}
    /// Each frame, after `ExcuseState`.
    virtual void CheckNextState() {}
    /// A result is reported to the state, or it is re-triggered. A state ignores what is not meant for it.
    virtual void ReloadState(const ReloadStateParam& /*param*/) {}
    /// The state's work of one frame.
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual bool CanEnterState() const { return true; }

protected:
    BasicState(BaseCharacter& parent, StateID id) : _parent(parent), _stateID(id) {}

    BaseCharacter& _parent;

private:
    StateID _stateID;
};

/// Rest: before the fight, on the bench, and between the entries of a queued sequence.
class NullState final : public BasicState {
public:
    explicit NullState(BaseCharacter& parent) : BasicState(parent, StateID::NullStateID) {}
};
