/*
 * Tests what a blow does: guarding, damage and its modifiers, knock-back, and the size of the
 * melee box. It then tests how the computer picks its tasks and when it drops them. Most hits are
 * handed straight to OnGetHit, so no attack has to connect first, and DamageFrom reads the effect
 * from the health lost. CalmEnemies keeps the computer out of the measurements where it would
 * disturb them.
 */
#include "fighters/AIControl.h"
#include "fighters/CheckAtkCollider.h"
#include "foundation/data/ConfigAI.h"
#include "platform/Input.h"
#include "skills/animation/TQBaseAnimator.h"
#include "support/BattleFixture.h"

using enum StateID;
using Hits = BattleFixture;
using Computer = BattleFixture;

namespace {

// Measures the health that was really lost, so guards and damage modifiers are included in the
// result.
int DamageFrom(BaseCharacter& victim, const HitData& hit) {
    const int before = victim.HP();
    victim.OnGetHit(hit, {});
    return before - victim.HP();
}

AIControl& Mind() {
    return *EnemyFighter().Object().Get<AIControl>();
}

}  // namespace

TEST_F(Hits, AGuardStopsWhatDoesNotBreakIt) {
    StartFight();
    CalmEnemies();
    // Held down for the whole test, so the guard comes up again by itself after each blow that
    // breaks it.
    Input::KeyDown("K");
    const std::pair<HitData, StateID> cases[] = {
        {{.hitType = HitType::Normal, .dame = 10}, BlockStateID},
        {{.hitType = HitType::Hard, .dame = 10}, BlockStateID},
        {{.hitType = HitType::Broken, .dame = 10}, HitNormalStateID},
        {{.hitType = HitType::Hard, .dame = 10, .canBreakBlock = true}, HitHardStateID},
    };
    for (const auto& [hit, state] : cases) {
        ASSERT_TRUE(StepUntilIn(PlayerFighter(), BlockStateID));
        EXPECT_EQ(DamageFrom(PlayerFighter(), hit), state == BlockStateID ? 0 : 10);
        EXPECT_EQ(PlayerFighter().stateID(), state);
    }
}

TEST_F(Hits, DamageFollowsTheBoosterAndRisesEveryThirtyFiveSeconds) {
    StartFight({}, R"({"MatchCount": 10, "BoosterNum": [999999, 0, 0]})");
    CalmEnemies();
    // The booster adds 30 percent to what the enemy takes: 100 becomes 130. After 35 seconds
    // damage doubles for both sides, giving 260 here but only 200 for the player, whose losses the
    // booster does not touch.
    EXPECT_EQ(DamageFrom(EnemyFighter(), {.dame = 100}), 130);
    StepSeconds(35);
    EXPECT_EQ(DamageFrom(EnemyFighter(), {.dame = 100}), 260);
    EXPECT_EQ(DamageFrom(PlayerFighter(), {.dame = 100}), 200);
}

TEST_F(Hits, TheFirstMatchIsAgainstPushovers) {
    StartFight({}, R"({"MatchCount": 0})");
    EXPECT_EQ(EnemyFighter().maxHP(), RoundToInt(EnemyFighter().currentPowerData().maxHP * 0.3));
    EXPECT_EQ(DamageFrom(PlayerFighter(), {.dame = 100}), 20);
}

TEST_F(Hits, NobodyDiesOrFightsBackInTraining) {
    StartFight({.Mode = GameMode::TRAINING});
    KnockOut(EnemyFighter());
    EXPECT_EQ(EnemyFighter().HP(), EnemyFighter().maxHP());
    // Longer than the 35 seconds after which damage rises in other modes, so a modifier still at 1
    // shows that training has no such rise.
    StepSeconds(40);
    EXPECT_EQ(PlayerFighter().HP(), PlayerFighter().maxHP());
    EXPECT_EQ(Battle().GlobalDamageModifier(), 1);
}

TEST_F(Hits, ABlowWithoutARecordLandsNothingAndRecordsAreTheFightersOwn) {
    StartFight({.Enemy = {0, 3, 4}});
    CalmEnemies();
    // Blanks the record under the player's key only; the enemy must still find its own under the
    // same key.
    PlayerFighter().GetHitData(HitDataIndexName::ATK_COMBO_1)->index = HitDataIndexName::NONE;
    EXPECT_TRUE(EnemyFighter().GetHitData(HitDataIndexName::ATK_COMBO_1));
    Place(0, 20);
    Press("J");
    StepSeconds(0.5);
    EXPECT_EQ(EnemyFighter().HP(), EnemyFighter().maxHP());
}

TEST_F(Hits, AKnockBackBouncesOffTheWall) {
    StartFight();
    CalmEnemies();
    Settle(260, 280);
    EnemyFighter().OnGetHit({.hitType = HitType::Hard, .pushVector = {200, 0}, .stunTime = 0.3f, .moveTime = 0.3f}, {});
    float farthest = 0;
    // The peak is recorded inside the condition, since the fighter is already on its way back when
    // the wait ends.
    ASSERT_TRUE(StepUntil([&] {
        farthest = std::max(farthest, EnemyFighter().Position().x);
        return EnemyFighter().stateID() == IdleStateID;
    }));
    // Here 300 is the arena's right edge and 7 is half the width of the fighter's capsule.
    EXPECT_NEAR(farthest, 300 - 5 - 7, 0.01);
    EXPECT_LT(EnemyFighter().Position().x, farthest - 10);
}

TEST_F(Hits, AMeleeBoxReachesJustPastTheFarthestHitPointAndNoShorterThanItsFloor) {
    constexpr int KESTREL = 0, NERISSA = 6;
    StartFight({.Player = {KESTREL, NERISSA, 2}});
    struct Case {
        int Member;
        float Reach;
        HitDataIndexName Key;
        float Width;
    };
    // The width is the reach plus 0.5, so 30 gives 30.5; a dash multiplies by 1.4, so 19.5 gives
    // 20 * 1.4 = 28. Too short a reach is replaced by the fighter's floor, 18 for member 0 and 50
    // for member 1. That floor is not a minimum: member 1 gets 50 for a reach of 5 but 30.5 for
    // 30.
    const Case cases[] = {
        {0, 5, HitDataIndexName::ATK_COMBO_1, 18},     {1, 5, HitDataIndexName::ATK_COMBO_1, 50},
        {1, 30, HitDataIndexName::ATK_COMBO_1, 30.5f}, {0, 30, HitDataIndexName::COUNTER_ATK, 30.5f},
        {0, 19.5f, HitDataIndexName::DASH_ATK, 28},    {0, 2, HitDataIndexName::DASH_ATK, 18 * 1.4f},
    };
    for (const auto& [member, reach, key, width] : cases) {
        BaseCharacter& fighter = *Battle().PlayerInfo.CharacterList.at(member);
        // One hit point reaches out behind the fighter; the others stay at its own x.
        bool isFirst = true;
        fighter.animator->Object().ForEachInTree([&](SceneObject& object) {
            if (!object.Name.starts_with("GameHitPoint") && !object.Name.starts_with("GameWeapontHitPoint")) return;
            // Placed behind the fighter to show that the distance counts and not the side. The
            // exchange gives the reach to the first point only.
            object.SetPosition(fighter.Position() + Vec3(std::exchange(isFirst, false) ? -reach : 0, 0, 0));
        });
        // The box is sized in this call, so the hit points have to be in place before it.
        fighter.SetHitDataIndex(key);
        const BoxCollider& box =
            *fighter.Object().GetInChildren<CheckAtkCollider>(Inactive::Include)->Object().Get<BoxCollider>();
        EXPECT_FLOAT_EQ(box.Size.x, width) << member << " " << reach;
        // Half the width as offset puts one edge of the box at the fighter and the rest in front.
        EXPECT_FLOAT_EQ(box.Offset.x, width / 2);
        EXPECT_TRUE(box.Object().IsActive());
    }
}

TEST_F(Computer, ChoosesItsTaskByItsSituationAndItsRates) {
    StartFight();
    ConfigAIRecord rates{.melee_range = 22, .melee_rate = 100, .atk_combo_rate = 30, .atk_strong_rate = 30};
    Mind().aiParam = &rates;
    // With 2000 draws a share of 0.3 has a standard deviation of about 0.01, so the tolerance of
    // 0.04 leaves room for chance. Shares of 0 and 1 are compared exactly, as no draw may deviate.
    const auto share = [](TaskIndex task) {
        constexpr int DRAWS = 2000;
        int count = 0;
        for (int i = 0; i < DRAWS; ++i) {
            Mind().GetNewTask();
            count += Mind().currentTask == task ? 1 : 0;
        }
        return static_cast<double>(count) / DRAWS;
    };

    EXPECT_NEAR(share(TaskIndex::WantToAtk), 0.3, 0.04);
    // What the two attack rates leave over: 100 - 30 - 30 = 40 percent.
    EXPECT_NEAR(share(TaskIndex::WantToCounter), 0.4, 0.04);
    EnemyFighter().SetKI(20);
    EXPECT_EQ(share(TaskIndex::WantToChargeEnergy), 1);

    EnemyFighter().SetKI(EnemyFighter().maxKI());
    EXPECT_EQ(share(TaskIndex::WantToTransform), 0);
    while (PlayerFighter().PowerUpLevel()) continue;
    // The loop above raises the player until PowerUpLevel refuses. Full energy alone did not make
    // the enemy transform; a player at a higher level does, every time.
    EXPECT_EQ(share(TaskIndex::WantToTransform), 1);
}

TEST_F(Computer, AHitOrAWinCancelsTheMoveThatItWasAboutToMake) {
    StartFight();
    // The range of 1000 rules out walking, so the delay of 0.3 is all that stands between plan and
    // strike.
    const ConfigAIRecord slow{.melee_range = 1000, .action_delay = 0.3f};
    Mind().aiParam = &slow;
    const auto planAttack = [] {
        Mind().ForceChangeTask(TaskIndex::WantToAtk);
        StepFrames(3);
    };
    StepSeconds(2);

    planAttack();
    // The stun of 1 outlasts the wait of 0.6, and the wait outlasts the delay of 0.3, so an attack
    // that was not cancelled would show up in the state.
    EnemyFighter().OnGetHit({.stunTime = 1}, {});
    StepSeconds(0.6);
    EXPECT_EQ(EnemyFighter().stateID(), HitNormalStateID);

    planAttack();
    // The counterpart: the same plan, left alone, does lead to a strike, so the other two checks
    // are not passing for lack of an attack.
    EXPECT_TRUE(StepUntilIn(EnemyFighter(), AtkComboStateID, 0.4));

    planAttack();
    EnemyFighter().OnWin();
    StepSeconds(0.6);
    EXPECT_EQ(EnemyFighter().currentState, EnemyFighter().winState.get());
}

TEST_F(Computer, BeatsAPlayerWhoDoesNothing) {
    StartFight();
    ASSERT_TRUE(StepUntil([] { return Battle().IsDecided(); }, 300));
    // A decided battle could also be one that the computer lost, so the player's team is checked
    // to be down.
    EXPECT_EQ(Battle().PlayerInfo.AliveCount(), 0);
}
