/*
 * Tests the computer's decisions one at a time, by calling the thinking methods of AIControl
 * directly on a calmed enemy in a running fight. Prepare puts the enemy at a distance, in a state
 * and with a task; NextDraws then fixes the random numbers, and the test compares the state and
 * task that follow. The order matters, since whatever draws in between would use up the chosen
 * numbers. The cases sit on both sides of each threshold, so a limit that is off by one fails. The
 * last suite lets the enemy think for itself and checks in which modes it may act.
 */
#include "battle/tutorial/TutorialManager.h"
#include "fighters/AIControl.h"
#include "foundation/data/ConfigAI.h"
#include "support/BattleFixture.h"

using enum StateID;
using enum TaskIndex;

namespace {

// Looked up anew at each call, so it follows whichever enemy is fighting at the moment.
AIControl& Mind() {
    return *EnemyFighter().Object().Get<AIControl>();
}

/// Seeds the game's stream so that its next draws of a percentage are these.
void NextDraws(std::initializer_list<int> draws) {
    // Tries seeds until one yields the wanted numbers in that order, with a fresh generator for
    // each. Two draws take on the order of ten thousand tries. A number that Int(0, 100) cannot
    // return would keep this searching forever.
    for (std::uint64_t seed = 1;; ++seed) {
        RandomGenerator stream(seed);
        if (std::ranges::all_of(draws, [&](int draw) { return stream.Int(0, 100) == draw; })) return Random::Seed(seed);
    }
}

/// The combo step, or null for none.
const BasicState* Step(int step) {
    // The fighter keeps ownership of its states; the pointer serves for comparing. A step past the
    // last one makes at() throw.
    return step < 0 ? nullptr : EnemyFighter().atkComboState.at(step).get();
}

class Thinking : public BattleFixture {
protected:
    void SetUp() override {
        StartFight();
        CalmEnemies();
    }

    /// The enemy stands that far from the player in that state, with that task, and thinks by `Rates` from now on.
    void Prepare(float distance, BasicState& state, TaskIndex task) {
        // The cases of a test share one fight, so what the previous case set going is calmed
        // first.
        CalmEnemies();
        Place(0, distance);
        // The mind keeps a pointer, so changes to Rates act at once, even after this call.
        Mind().aiParam = &Rates;
        EnemyFighter().ChangeState(state);
        Mind().currentTask = task;
    }

    // The two ranges make three bands, which the distances in the tests pick out: 18 is within
    // melee, 35 only within the strong attack, 70 outside both.
    ConfigAIRecord Rates{.melee_range = 25, .strong_atk_range = 50};
};

}  // namespace

TEST_F(Thinking, AComboGoesOnAtOnceAfterAHitAndAfterAPauseOrNotAtAllOtherwise) {
    Rates.counter_block_rate = 40;
    Rates.stop_atk_rate = 30;
    struct Case {
        int Step;
        bool Landed, Guarded;
        int Draw;
        TaskIndex Task;
        /// The next step, started at once or after the pause; -1 for idle.
        int Next;
        float Pause;
    };
    // After a hit the draw does not matter, hence 99. After a guarded blow, draws below 40 turn to
    // a strong attack (39) and others go on after 0.05 (40). After a miss, draws below 30 give up
    // (29) and others go on after 0.1 (30).
    const Case cases[] = {
        {0, true, false, 99, WantToAtk, 1, 0},     {1, false, true, 39, WantToStrongAtk, -1, 0},
        {1, false, true, 40, WantToAtk, 2, 0.05f}, {2, false, false, 29, None, -1, 0},
        {0, false, false, 30, WantToAtk, 1, 0.1f},
    };
    for (const auto& [step, landed, guarded, draw, task, next, pause] : cases) {
        SCOPED_TRACE(testing::Message() << "step " << step << ", draw " << draw);
        Prepare(80, *EnemyFighter().atkComboState.at(step), WantToAtk);
        NextDraws({draw});
        EXPECT_TRUE(Mind().AtkComboThinking(step, landed, guarded));
        EXPECT_EQ(Mind().currentTask, task);
        if (pause == 0) {
            EXPECT_EQ(EnemyFighter().currentState, next < 0 ? EnemyFighter().idleState.get() : Step(next));
            continue;
        }
        // While it waits, every answer is no.
        EXPECT_FALSE(Mind().AtkComboThinking(step, true, false));
        // The bound of 60 frames turns a step that never starts into a failed comparison instead
        // of an endless loop.
        int frames = 0;
        for (; EnemyFighter().currentState != Step(next) && frames < 60; ++frames) StepFrames();
        // The delay ends in a frame's step, and the change comes in the next.
        EXPECT_NEAR(frames * Time::FIXED_STEP, pause, 1.5 * Time::FIXED_STEP);
    }

    // The last step asks for idle and forgets the task, however it went.
    for (const bool landed : {true, false}) {
        // The step passed below must be the index of this last state, which is MAX_ATK_COMBO - 1.
        Prepare(80, *EnemyFighter().atkComboState.back(), WantToAtk);
        EXPECT_FALSE(Mind().AtkComboThinking(GameConfig::MAX_ATK_COMBO - 1, landed, false));
        EXPECT_EQ(Mind().currentTask, None);
    }
}

TEST_F(Thinking, OnTheMoveItStrikesOnceInRangeAndElseWalksTowardsThePlayer) {
    struct Case {
        float Distance;
        TaskIndex Task;
        StateID Then;
        TaskIndex TaskThen;
        float Walk;
    };
    // At 18 the enemy is too near for a strong attack, so it drops that task and idles. At 35 a
    // strong attack starts but a plain one has to walk, and at 70 both walk. The enemy stands to
    // the right of the player, so walking closer is -1.
    const Case cases[] = {
        {18, WantToCounter, CounterStateID, WantToCounter, 0},
        {18, WantToAtk, AtkComboStateID, WantToAtk, 0},
        {18, WantToStrongAtk, IdleStateID, None, 0},
        {35, WantToStrongAtk, SuperSkillStateID, WantToStrongAtk, 0},
        {35, WantToAtk, MoveStateID, WantToAtk, -1},
        {70, WantToStrongAtk, MoveStateID, WantToStrongAtk, -1},
    };
    for (const auto& [distance, task, then, taskThen, walk] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " away, task " << static_cast<int>(task));
        Prepare(distance, *EnemyFighter().moveState, task);
        // Begins with a value that no case expects, so a direction left unwritten shows up.
        Vec2 direction(5, 5);
        Mind().MoveStateThinking(direction);
        EXPECT_EQ(EnemyFighter().stateID(), then);
        EXPECT_EQ(Mind().currentTask, taskThen);
        EXPECT_EQ(direction, Vec2(walk, 0));
        // The state ID is the same for the whole combo; this makes sure that it begins with the
        // first step.
        if (then == AtkComboStateID) {
            EXPECT_EQ(EnemyFighter().currentState, Step(0));
        }
    }
}

TEST_F(Thinking, AChargingFighterStopsWhenFullAndMayStrikeAtAPlayerWhoComesClose) {
    Rates.defend_move_range = 40;
    Rates.melee_rate = 50;
    Rates.atk_combo_rate = 30;
    Rates.atk_strong_rate = 30;
    struct Case {
        float Distance;
        bool IsFull;
        std::initializer_list<int> Draws;
        StateID Then;
        TaskIndex Task;
    };
    // Being full ends the charge whatever the draws. Otherwise the player must be within 40 and
    // the first draw below 50. The second then picks the task: 0 to 29 attacks, 30 to 59 strikes
    // hard (30 + 30 = 60), and from 60 on it counters.
    const Case cases[] = {
        {20, true, {0, 0}, IdleStateID, None},
        {20, false, {49, 29}, IdleStateID, WantToAtk},
        {20, false, {49, 59}, IdleStateID, WantToStrongAtk},
        {20, false, {49, 60}, IdleStateID, WantToCounter},
        {20, false, {50, 0}, ChargeEnergyStateID, WantToChargeEnergy},
        {45, false, {0, 0}, ChargeEnergyStateID, WantToChargeEnergy},
    };
    for (const auto& [distance, isFull, draws, then, task] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " away, draws " << *draws.begin());
        Prepare(distance, *EnemyFighter().chargeEnergyState, WantToChargeEnergy);
        NextDraws(draws);
        Mind().ChargeEnergyStateThinking(isFull);
        EXPECT_EQ(EnemyFighter().stateID(), then);
        EXPECT_EQ(Mind().currentTask, task);
    }
}

TEST_F(Thinking, AfterACounterStrikeItAttacksAgainOnlyInRangeAndNotInTheTutorial) {
    struct Case {
        float Distance;
        bool IsTutorial;
        StateID Then;
        TaskIndex Task;
    };
    // At 18 the player is within the melee range of 25, at 35 not. In the tutorial the call
    // changes neither state nor task, even in range.
    const Case cases[] = {
        {18, false, IdleStateID, WantToAtk},
        {35, false, IdleStateID, None},
        {18, true, CounterStateID, WantToCounter},
    };
    for (const auto& [distance, isTutorial, then, task] : cases) {
        SCOPED_TRACE(testing::Message() << distance << " away");
        Prepare(distance, *EnemyFighter().counterState, WantToCounter);
        // The flag belongs to a singleton, so it is raised only around the call and lowered before
        // the checks; otherwise it would reach the next case.
        TutorialManager::I().OnTutorial = isTutorial;
        Mind().CounterThinging();
        TutorialManager::I().OnTutorial = false;
        EXPECT_EQ(EnemyFighter().stateID(), then);
        EXPECT_EQ(Mind().currentTask, task);
    }
}

TEST_F(Thinking, ATeamMateIsCalledByTheOddsOfTheDifficultyOrInPlaceOfAnUltimate) {
    BattleInformation& enemies = Battle().NPCInfo;
    const BaseCharacter& mate = *enemies.CharacterList.at(1);
    struct Case {
        TaskIndex Task;
        int Difficulty, Draw;
        /// Unless the team-mate is called.
        StateID Otherwise;
    };
    // The draw must be below 23 at difficulty 2, below 7 at difficulty 0, and below 70 when an
    // ultimate is wanted. Otherwise holding AssitJumpInID marks the cases in which the call is
    // expected.
    const Case cases[] = {
        {WantToAtk, 2, 22, AssitJumpInID},          {WantToAtk, 2, 23, MoveStateID},
        {WantToAtk, 0, 6, AssitJumpInID},           {WantToAtk, 0, 7, MoveStateID},
        {WantToUltimateMove, 0, 69, AssitJumpInID}, {WantToUltimateMove, 0, 70, UltimateSkillStateID},
    };
    for (const auto& [task, difficulty, draw, otherwise] : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", draw " << draw);
        // A team-mate called in an earlier case has to be gone and callable again, or the next
        // call would be refused whatever the draw.
        ASSERT_TRUE(StepUntil([&] { return enemies.CanRequestAssist() && mate.stateID() == NullStateID; }, 10));
        PlayerFighter().SetHP(PlayerFighter().maxHP());
        EnemyFighter().SetKI(EnemyFighter().maxKI());
        Rates.diffcult = difficulty;
        Prepare(70, *EnemyFighter().idleState, task);
        NextDraws({draw});
        Mind().IdleStateThinking();
        const bool isCalled = otherwise == AssitJumpInID;
        EXPECT_EQ(mate.stateID(), isCalled ? AssitJumpInID : NullStateID);
        EXPECT_EQ(EnemyFighter().stateID(), isCalled ? IdleStateID : otherwise);
        // A call replaces the task with a plain attack, even if an ultimate was wanted; without
        // one the task is kept.
        EXPECT_EQ(Mind().currentTask, isCalled ? WantToAtk : task);
        CalmEnemies();
    }
}

namespace {

struct GuardCase {
    const char* Name;
    BattleSetup Setup;
    std::string_view Progress;
    bool IsActive;
};

class IdleThinking : public BattleFixture, public testing::WithParamInterface<GuardCase> {};

}  // namespace

TEST_P(IdleThinking, StartsNothingInTrainingOrInTheTutorial) {
    StartFight(GetParam().Setup, GetParam().Progress);
    // It would strike at once, from anywhere.
    const ConfigAIRecord eager{.melee_range = INFINITY, .melee_rate = 100, .atk_combo_rate = 100};
    // The mind points at this local record, which therefore has to live until the stepping below
    // is done.
    Mind().aiParam = &eager;
    Mind().CompleteTask();
    EnemyFighter().ChangeState(*EnemyFighter().idleState);
    // With time stopped or slowed, an enemy that has not struck would prove nothing.
    ASSERT_EQ(Time::Scale(), 1);
    // The same eager record does strike in the versus case, which shows that the silence in the
    // other two comes from the mode.
    const bool hasStruck = StepUntilIn(EnemyFighter(), AtkComboStateID, 1);
    EXPECT_EQ(hasStruck, GetParam().IsActive);
    if (!GetParam().IsActive) {
        EXPECT_EQ(Mind().currentTask, None);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Computer, IdleThinking,
    testing::Values(GuardCase{"Versus", {}, R"({"MatchCount": 10})", true},
                    GuardCase{"Training", {.Mode = GameMode::TRAINING}, R"({"MatchCount": 10})", false},
                    GuardCase{"Tutorial", {.Mode = GameMode::STORY}, R"({"IsDoneTutorial": false})", false}),
    [](const testing::TestParamInfo<GuardCase>& info) { return info.param.Name; });
