#pragma once

#include "platform/Scene.h"

class BasicState;
class NpcControl;
struct ConfigAIRecord;

enum class TaskIndex {
    None,
    WantToAtk,
    WantToStrongAtk,
    WantToCounter,
    WantToUltimateMove,
    WantToTransform,
    WantToChargeEnergy,
    WantToNormalMove,
};

/// A computer fighter's mind. It draws a task by the percentages of an AI record, thinks for a moment, walks into
/// range and starts the matching state. The fighter's states call it at their points of decision.
class AIControl final : public Behaviour {
public:
    const ConfigAIRecord* aiParam = nullptr;
    TaskIndex currentTask = TaskIndex::None;

    /// Draws an AI record of the current mode's difficulty.
    void InitData();

    void CompleteTask() { currentTask = TaskIndex::None; }
    /// These two send the fighter to idle, where tasks are carried out.
    void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
    void ForceChangeTask(TaskIndex task);
    void CancelDelayedChange() { mDelayedChange.Stop(); }
    void GetNewTask();

    void IdleStateThinking();
    void MoveStateThinking(Vec2& moveDirection);
    /// False sends the fighter to idle.
    bool AtkComboThinking(int step, bool isHitOP, bool isHitBlock);
    void ChargeEnergyStateThinking(bool isMaxKi);
    void CounterThinging();
    /// True for another blast.
    bool NormalMoveThinging();
    void StrongAtkThinging();

private:
    /// Nothing is decided in the tutorial, or while a delayed change is pending.
    bool IsWaiting() const;
    float Distance() const;
    TaskIndex ChooseTask() const;
    TaskIndex ChooseMelee() const;
    void CarryOutTask();
    bool TryAssist(int percent);
    void StartWhenInRange(BasicState& state, float range);
    void ForceExecuteState(BasicState& state);
    void ExecuteState(BasicState& state, float delay);

    Handle<NpcControl> _parent;
    RoutineHandle mDelayedChange;
    float mDelayThink = -1;
};
BOOST_DESCRIBE_STRUCT(AIControl, (), ())
