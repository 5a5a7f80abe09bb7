/*
 * Decides what a computer-controlled fighter does next. At idle it draws a task by chance, from
 * distance, KI and the rates of its AI record, waits out a thinking delay and then carries the
 * task out by changing the fighter's state. The hooks for the other states carry the task on, swap
 * it or end it, which leads back to a new draw. While a tutorial runs, or a delayed change is
 * pending, most of this stands still.
 */
#include "fighters/AIControl.h"

#include "battle/BattleInformation.h"
#include "battle/tutorial/TutorialManager.h"
#include "fighters/NpcControl.h"
#include "foundation/app/GameManager.h"
#include "foundation/data/ConfigDataManager.h"
#include "foundation/data/GameData.h"

REGISTER_COMPONENT(AIControl)

namespace {

using enum TaskIndex;

// A share of the record's `think_delay`: with a delay of 2 seconds, the AI thinks for 0.6 to 2.
constexpr float SHORTEST_THOUGHT = 0.3f;
/// At a distance, below the first the AI always charges and below the second it may.
constexpr float EMPTY_KI = 30, LOW_KI = 100;
constexpr int ASSIST_PERCENT = 7, ASSIST_PERCENT_PER_DIFFICULTY = 8;
constexpr int ASSIST_OVER_ULTIMATE_PERCENT = 70;
constexpr int ANOTHER_BLAST_PERCENT = 60;
constexpr float PAUSE_AFTER_GUARDED_BLOW = 0.05f, PAUSE_AFTER_MISS = 0.1f;

bool Roll(int percent) {
    return Random::Int(0, 100) < percent;
}

bool IsTutorialOn() {
    return TutorialManager::I().OnTutorial;
}

}  // namespace

void AIControl::InitData() {
    _parent = Object().GetInParents<NpcControl>();
    aiParam = ConfigDataManager::configAI->GetRecord(GameManager::I().RandomAILevel());
    if (!aiParam) throw std::runtime_error("the AI table is empty");
}

// The task is set before the fighter goes to idle, so `IdleStateThinking` skips the draw and
// carries it out once any thinking time left has run out. None asks for a new draw.
void AIControl::ForceChangeTask(TaskIndex task) {
    currentTask = task;
    ForceExecuteState(*_parent->idleState);
}

void AIControl::ForceExecuteState(BasicState& state) {
    _parent->ChangeState(state);
}

// Until the delayed change is made, `IsWaiting` holds back other decisions. The state is captured
// by reference, so it must outlive the delay.
void AIControl::ExecuteState(BasicState& state, float delay) {
    if (delay <= 0) return ForceExecuteState(state);
    mDelayedChange = StartRoutine(Utility::CRDelayFunction(delay, [this, &state] { ForceExecuteState(state); }));
}

bool AIControl::IsWaiting() const {
    return IsTutorialOn() || mDelayedChange;
}

float AIControl::Distance() const {
    return glm::distance(_parent->Position(), _parent->Opponent().Position());
}

void AIControl::IdleStateThinking() {
    if (IsWaiting() || GameData::I().CurrentGameMode() == GameMode::TRAINING) return;
    if (_parent->Opponent().isDead()) return ForceExecuteState(*_parent->winState);

    if (currentTask == None) {
        // A draw can come out as None and be repeated on the next call, so time still left is kept
        // rather than drawn again. It runs down only once there is a task.
        if (mDelayThink <= 0)
            mDelayThink = Random::Float(SHORTEST_THOUGHT * aiParam->think_delay, aiParam->think_delay);
        return GetNewTask();
    }
    mDelayThink -= Time::Delta();
    if (mDelayThink <= 0) CarryOutTask();
}

void AIControl::GetNewTask() {
    currentTask = ChooseTask();
}

// The order sets the priority, and each roll counts only if those before it failed: with a
// `melee_rate` of 50, a `normal_skill_rate` of 40 gives about 20 in 100 at this point.
TaskIndex AIControl::ChooseTask() const {
    const bool canTransform = !_parent->isMaxPowerLevel();
    if (_parent->IsMaxKi() && canTransform && (Roll(aiParam->transorm_rate) || _parent->Opponent().isMaxPowerLevel())) {
        return WantToTransform;
    }

    const bool isFar = Distance() > aiParam->melee_range;
    if (isFar) {
        if (_parent->KI() < EMPTY_KI || (_parent->KI() < LOW_KI && Roll(aiParam->charge_rate)))
            return WantToChargeEnergy;
        if (canTransform && Roll(aiParam->transorm_rate)) return WantToTransform;
    }
    if (Roll(aiParam->melee_rate)) return ChooseMelee();
    if (isFar && Roll(aiParam->normal_skill_rate)) return WantToNormalMove;
    if (isFar && Roll(aiParam->super_skill_rate)) return WantToUltimateMove;
    return None;
}

TaskIndex AIControl::ChooseMelee() const {
    // One draw is split into bands: with rates of 50 and 30, below 50 is a combo, below 80 a
    // strong attack, and the rest a counter.
    const int draw = Random::Int(0, 100);
    if (draw < aiParam->atk_combo_rate) return WantToAtk;
    return draw < aiParam->atk_combo_rate + aiParam->atk_strong_rate ? WantToStrongAtk : WantToCounter;
}

void AIControl::CarryOutTask() {
    NpcControl& fighter = *_parent;
    const auto useOrCharge = [&](BasicState& skill) {
        ForceExecuteState(skill.CanEnterState() ? skill : *fighter.chargeEnergyState);
    };
    switch (currentTask) {
        case WantToAtk: {
            const int assistPercent = ASSIST_PERCENT + ASSIST_PERCENT_PER_DIFFICULTY * aiParam->diffcult;
            if (Distance() >= aiParam->melee_range && TryAssist(assistPercent)) return;
            return StartWhenInRange(*fighter.atkComboState.front(), aiParam->melee_range);
        }
        case WantToStrongAtk: return StartWhenInRange(*fighter.superSkillState, aiParam->strong_atk_range);
        case WantToCounter: return StartWhenInRange(*fighter.counterState, aiParam->melee_range);
        case WantToUltimateMove:
            if (fighter.ultimateSkillState->CanEnterState() && TryAssist(ASSIST_OVER_ULTIMATE_PERCENT)) return;
            return useOrCharge(*fighter.ultimateSkillState);
        case WantToNormalMove: return useOrCharge(*fighter.normalSkillState);
        case WantToTransform:
        case WantToChargeEnergy: return ForceExecuteState(*fighter.chargeEnergyState);
        case None: return;
    }
}

// When this returns true the fighter has already been sent to idle with an attack task, so the
// caller must not change its state again.
bool AIControl::TryAssist(int percent) {
    if (!_parent->BattleInfo->CanRequestAssist() || !Roll(percent)) return false;
    ForceChangeTask(WantToAtk);
    _parent->BattleInfo->RequestAssist();
    return true;
}

void AIControl::StartWhenInRange(BasicState& state, float range) {
    if (Distance() < range) return ExecuteState(state, aiParam->action_delay);
    ForceExecuteState(*_parent->moveState);
}

void AIControl::MoveStateThinking(Vec2& moveDirection) {
    if (IsWaiting()) return;
    moveDirection = {};
    // Melee range is tested first. With ranges of 2 and 4, a strong attack starts at a distance of
    // 3, but at 1.5 that task is ended.
    if (Distance() < aiParam->melee_range) {
        if (currentTask == WantToCounter) return ForceExecuteState(*_parent->counterState);
        if (currentTask == WantToAtk) return ForceExecuteState(*_parent->atkComboState.front());
        return EndCurrentTask();
    }
    if (currentTask == WantToStrongAtk && Distance() < aiParam->strong_atk_range) {
        return ForceExecuteState(*_parent->superSkillState);
    }
    moveDirection = _parent->GetOpDirection();
}

// Returns true when what follows the blow has been arranged, at once or after a pause, and false
// when the combo is over or the AI is waiting. `step` counts from 0, so with a maximum of 4, step
// 3 is the last.
bool AIControl::AtkComboThinking(int step, bool isHitOP, bool isHitBlock) {
    if (IsWaiting()) return false;
    if (step + 1 == GameConfig::MAX_ATK_COMBO) {
        CompleteTask();
        return false;
    }

    BasicState& next = *_parent->atkComboState.at(step + 1);
    if (isHitOP) {
        ForceExecuteState(next);
    } else if (Roll(isHitBlock ? aiParam->counter_block_rate : aiParam->stop_atk_rate)) {
        ForceChangeTask(isHitBlock ? WantToStrongAtk : None);
    } else {
        ExecuteState(next, isHitBlock ? PAUSE_AFTER_GUARDED_BLOW : PAUSE_AFTER_MISS);
    }
    return true;
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (IsWaiting()) return;
    if (isMaxKi) return EndCurrentTask();
    if (Distance() < aiParam->defend_move_range && Roll(aiParam->melee_rate)) ForceChangeTask(ChooseMelee());
}

void AIControl::CounterThinging() {
    if (!IsTutorialOn()) ForceChangeTask(Distance() < aiParam->melee_range ? WantToAtk : None);
}

// True asks for another blast. The chance is rolled anew after each, so two more in a row come up
// about 36 times in 100, if the skill can still be entered.
bool AIControl::NormalMoveThinging() {
    if (_parent->normalSkillState->CanEnterState() && Roll(ANOTHER_BLAST_PERCENT)) return true;
    EndCurrentTask();
    return false;
}

void AIControl::StrongAtkThinging() {
    if (!IsTutorialOn()) EndCurrentTask();
}
