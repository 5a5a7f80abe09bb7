/*
 * Plays fights through simulated key presses and stepped frames, then compares states, positions,
 * health and ki with what a move should give. Tests on Moves begin in a running fight whose
 * enemies have been calmed; Combo starts its own, because its parameter picks the player's first
 * fighter. A key stays down until the test lifts it, so the order of presses, steps and releases
 * decides which move comes out. Expected damage is read from the fighters' own data, not written
 * as numbers.
 */
#include "battle/BattleCamera.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CombatStates.h"
#include "platform/Input.h"
#include "platform/Skeleton.h"
#include "support/BattleFixture.h"

using enum StateID;

namespace {

class Moves : public BattleFixture {
protected:
    void SetUp() override {
        StartFight();
        CalmEnemies();
    }

    // The player's current fighter must have hit data for the key, since the result is used
    // without a check.
    static int DamageOf(HitDataIndexName key) { return PlayerFighter().GetHitData(key)->dame; }
};

}  // namespace

TEST_F(Moves, APressMovesTheFighterInItsOwnFrameAndBodiesAndWallsStopIt) {
    BaseCharacter& player = PlayerFighter();
    Input::KeyDown("D");
    StepFrames();
    EXPECT_EQ(player.stateID(), MoveStateID);
    StepSeconds(2);
    // After two seconds of walking right the player is still on the left, with the bodies holding
    // the two positions 14 apart.
    EXPECT_NEAR(EnemyFighter().Position().x - player.Position().x, 14, 0.01);

    Input::KeyUp("D");
    Input::KeyDown("A");
    StepSeconds(8);
    const float screenEdge = BattleCamera::I().Object().Position().x + BattleCamera::I().GetLeft();
    EXPECT_NEAR(player.Position().x, screenEdge + 5 + 7, 1);
    EXPECT_TRUE(player.isFacingRight);
}

TEST_F(Moves, AJumpRisesOnceAndLandsOnTheFeet) {
    BaseCharacter& player = PlayerFighter();
    Input::KeyDown("W");
    StepFrames(3);
    Input::KeyUp("W");
    float top = 0;
    // The three frames before this must get the fighter off the ground, or the wait ends at its
    // first check and top holds just the standing height.
    ASSERT_TRUE(StepUntil([&] {
        top = std::max(top, player.Position().y);
        return player.physicHandler->IsGrounded;
    }));
    // 335 * 335 / 2000 is about 56.1, so the peak is expected near 73.1. The margin of 3 allows
    // for a height that is read between steps.
    EXPECT_NEAR(top, 17 + 335.0 * 335 / 2000, 3);
    EXPECT_FLOAT_EQ(player.Position().y, 17);
}

TEST_F(Moves, TheStrongAttackAndTheCounterComeOutOfACharge) {
    // This key is not lifted again in the test, so both J and K below are pressed during a charge.
    Input::KeyDown("L");
    StepFrames(2);
    Press("J");
    EXPECT_EQ(PlayerFighter().stateID(), SuperSkillStateID);
    ASSERT_TRUE(StepUntilIn(EnemyFighter(), HitHardStateID));
    EXPECT_EQ(EnemyFighter().maxHP() - EnemyFighter().HP(),
              DamageOf(HitDataIndexName::SUPER_ATK_PUSH) + DamageOf(HitDataIndexName::SUPER_ATK_2));

    ASSERT_TRUE(StepUntilIn(EnemyFighter(), IdleStateID));
    Place(0, 20);
    // The strong attack has already cost health, so the counter's damage is measured from here and
    // not from the maximum.
    const int enemyHealth = EnemyFighter().HP();
    Press("K");
    ASSERT_EQ(PlayerFighter().stateID(), CounterStateID);
    // A calmed enemy has to be put into its first blow by hand to give the counter something to
    // answer.
    EnemyFighter().ChangeState(*EnemyFighter().atkComboState[0]);
    ASSERT_TRUE(StepUntilIn(EnemyFighter(), HitHardStateID));
    EXPECT_EQ(PlayerFighter().HP(), PlayerFighter().maxHP());
    EXPECT_EQ(enemyHealth - EnemyFighter().HP(), DamageOf(HitDataIndexName::COUNTER_ATK));
}

TEST_F(Moves, AKiBlastIsPaidForFirstAndRefusedWithoutKi) {
    BaseCharacter& player = PlayerFighter();
    const float cost = player.currentPowerData().normalMoveData.kiCost;
    // Exactly one blast's worth, so the first press empties the pool and the second finds nothing
    // to pay with.
    player.SetKI(cost);
    Press("U");
    EXPECT_EQ(player.KI(), 0);
    StepSeconds(1.5);
    EXPECT_EQ(EnemyFighter().maxHP() - EnemyFighter().HP(), DamageOf(HitDataIndexName::NORMAL_MOVE));
    Press("U");
    EXPECT_EQ(player.stateID(), IdleStateID);
}

TEST_F(Moves, ChargingFillsThePoolAndAFullPoolBuysANewSkeleton) {
    BaseCharacter& player = PlayerFighter();
    const int firstMaxHP = player.maxHP();
    // The handle turns false once its object is destroyed, which is how the test sees below that
    // the old skeleton is gone.
    const Handle<SceneObject> firstSkeleton = &player.Object().GetInChildren<SkeletonAnimation>()->Object();
    player.SetHP(firstMaxHP - 100);
    Input::KeyDown("L");
    ASSERT_TRUE(StepUntil([&] { return player.IsMaxKi(); }));
    Input::KeyUp("L");
    ASSERT_TRUE(StepUntilIn(player, IdleStateID));

    Press("L");
    EXPECT_EQ(player.KI(), player.maxKI() - 100);
    EXPECT_GT(player.maxHP(), firstMaxHP);
    // The missing 100 points are carried over, not the ratio: if the cap went from 1000 to 1200,
    // 900 would become 1100.
    EXPECT_EQ(player.HP(), player.maxHP() - 100);
    EXPECT_FALSE(firstSkeleton);
    // Inactive objects are searched too, so an old skeleton that was merely hidden would be
    // counted.
    EXPECT_EQ(player.Object().GetAllInChildren<SkeletonAnimation>(Inactive::Include).size(), 1u);

    // The old hit points went with it, and the new ones work.
    ASSERT_TRUE(StepUntilIn(player, IdleStateID));
    Place(0, 20);
    Press("J");
    EXPECT_TRUE(StepUntilIn(EnemyFighter(), HitNormalStateID, 0.3));
}

TEST_F(Moves, AQueuedSequenceOutlastsAHitButNotAWin) {
    BaseCharacter& player = PlayerFighter();
    // The hit cuts off the counter, the first of the three. Once its stun of 0.1 s is over the
    // queue goes on with the second, and the win then drops the third.
    player.SwitchToMultipleState({player.counterState.get(), player.normalSkillState.get(), player.blockState.get()});
    EXPECT_EQ(player.stateID(), CounterStateID);
    player.OnGetHit({.hitType = HitType::Broken, .stunTime = 0.1f}, {});
    EXPECT_EQ(player.stateID(), HitNormalStateID);
    StepSeconds(0.15);
    EXPECT_EQ(player.stateID(), NormalSkillStateID);

    player.OnWin();
    EXPECT_EQ(player.currentState, player.winState.get());
}

TEST_F(Moves, AFighterOnTheMoveLeavesAfterImagesThatFade) {
    const auto stills = [] {
        const auto all = PlayerFighter().Object().GetAllInChildren<SkeletonSnapshot>();
        return std::ranges::count(all, true, &Component::IsEnabled);
    };
    PlayerFighter().ChangeState(*PlayerFighter().superSkillState);
    StepFrames(30);
    EXPECT_GE(stills(), 6);
    StepSeconds(2);
    EXPECT_EQ(stills(), 0);
}

class Combo : public BattleFixture, public testing::WithParamInterface<int> {};

TEST_P(Combo, MashingLandsAllFourBlowsWithoutAGapFromEitherSide) {
    StartFight({.Player = {GetParam(), 2, 23}});
    CalmEnemies();
    BaseCharacter& player = PlayerFighter();
    BaseCharacter& enemy = EnemyFighter();
    for (const float side : {1, -1}) {
        enemy.SetHP(enemy.maxHP());
        player.SetKI(0);
        Place(0, side * 22);
        Press("J");
        ASSERT_TRUE(StepUntilIn(enemy, HitNormalStateID, 0.3));
        // A gap between blows would let the enemy fall out of the hit state and end this loop
        // early, and the check for the hard hit after it would fail.
        while (enemy.stateID() == HitNormalStateID) {
            Press("J");
            StepFrames(8);
        }
        ASSERT_EQ(enemy.stateID(), HitHardStateID);
        ASSERT_TRUE(StepUntilIn(enemy, IdleStateID));
        EXPECT_EQ(enemy.maxHP() - enemy.HP(), player.currentPowerData().TotalDamage);
        EXPECT_EQ(player.KI(), 20);
    }
}

// One fighter of each set of blows, and the smallest and the largest.
INSTANTIATE_TEST_SUITE_P(Sets, Combo, testing::Values(0, 1, 2, 3, 4, 6, 5, 9, 16, 29));

TEST_F(Moves, AFighterOnTheBenchHearsNoControlButKeepsItsLastUltimateAndAssist) {
    Controller& bench = *Battle().PlayerInfo.CharacterList.at(1)->inputCtr;
    bench.moveX = bench.moveY = 1;
    for (bool* flag : {&bench.attack, &bench.charge, &bench.blockPress, &bench.blockHold, &bench.ki, &bench.teleport,
                       &bench.ultimate, &bench.assist_ultimate, &bench.screenTab}) {
        *flag = true;
    }
    // The player attacks and charges with the fighter on the field.
    Input::KeyDown("J");
    Input::KeyDown("L");
    StepFrames();
    Input::KeyUp("J");
    Input::KeyUp("L");
    EXPECT_FALSE(bench.IsMoving());
    EXPECT_THAT((std::array{bench.attack, bench.charge, bench.blockPress, bench.blockHold, bench.ki, bench.teleport,
                            bench.screenTab}),
                testing::Each(false));
    EXPECT_TRUE(bench.ultimate);
    EXPECT_TRUE(bench.assist_ultimate);
    // No frame has run since the keys were lifted, so the charge read in that one frame still
    // shows. It proves that the input did reach the fighter on the field.
    EXPECT_TRUE(PlayerFighter().inputCtr->charge);
}
