#include "battle/BattleCamera.h"
#include "battle/MapInfo.h"
#include "fighters/FighterPhysicController.h"
#include "fighters/states/CombatStates.h"
#include "fighters/states/HitStates.h"
#include "skills/controls/StrikeControls.h"
#include "skills/projectiles/Blasts.h"
#include "support/BattleFixture.h"

namespace {

constexpr int OMBRA = 2, SORREL = 3, ORSOLO = 17, DAZZ = 20, BARUK = 23, ZAHRIN = 27;

class PassingUltimate : public BattleFixture, public testing::WithParamInterface<int> {};
using Volley = BattleFixture;

enum class Miss { None, OutOfTime, AtTheEdge, AtAGuard };

struct Rush {
    const char* Name;
    Miss Why;
    float Caster, Target;
};

/// His ultimate charges at the opponent, and lands a flurry where its short ray finds it.
class Rushing : public BattleFixture, public testing::WithParamInterface<Rush> {};

/// A star of the volley that is spawned but not yet on its way.
Handle<UltimateKiBlast> WaitingStar() {
    for (SceneObject* root : Scenes::Roots()) {
        for (const Handle<UltimateKiBlast>& star : root->GetAllInChildren<UltimateKiBlast>()) {
            if (!star->IsStarted()) return star;
        }
    }
    return nullptr;
}

}  // namespace

TEST_P(PassingUltimate, StaysInFrontOfAnOpponentAtTheEndOfTheArena) {
    StartFight({.Player = {GetParam(), 0, 23}});
    CalmEnemies();
    const float end = Battle().currentMap->right;
    // The walls ride on the camera, which takes a moment to get there.
    for (int i = 0; i < 20; ++i) {
        Place(end - 60, end - 12);
        StepSeconds(0.2);
    }
    ASSERT_GT(EnemyFighter().Position().x, end - 15);

    BaseCharacter& caster = PlayerFighter();
    caster.ChangeState(*caster.ultimateSkillState);
    float leastGap = end;
    EXPECT_TRUE(StepUntil(
        [&] {
            leastGap = std::min(leastGap, EnemyFighter().Position().x - caster.Position().x);
            return EnemyFighter().stateID() == StateID::HitHardStateID;
        },
        5));
    EXPECT_GT(leastGap, 10);
}

INSTANTIATE_TEST_SUITE_P(Authored, PassingUltimate, testing::Values(OMBRA, SORREL, ORSOLO, ZAHRIN));

TEST_F(Volley, ItsLastStarFliesAtAnOpponentWhomTheCasterPassedInTheAir) {
    StartFight({.Player = {DAZZ, 0, 23}});
    CalmEnemies();
    Settle(-40, 0);
    BaseCharacter& caster = PlayerFighter();
    // Up in the air on the enemy's left, then across to its right without landing: the facing of the ground is stale.
    caster.physicHandler->Teleport({-40, 60});
    StepFrames(2);
    caster.physicHandler->Teleport({40, 60});
    StepFrames();
    ASSERT_TRUE(caster.isFacingRight);

    caster.ChangeState(*caster.ultimateSkillState);
    Handle<UltimateKiBlast> star;
    ASSERT_TRUE(StepUntil([&] { return bool(star = WaitingStar()); }, 3));
    ASSERT_TRUE(StepUntil([&] { return star->IsStarted(); }, 1));
    const float startX = star->Object().Position().x;
    StepSeconds(0.1);
    EXPECT_LT(star->Object().Position().x, startX - 5);
}

TEST_P(Rushing, LandsOrEndsInABacklashOnTheCaster) {
    const Rush rush = GetParam();
    StartFight({.Player = {BARUK, 0, 23}});
    CalmEnemies();
    Settle(rush.Caster, rush.Target);
    BaseCharacter &caster = PlayerFighter(), &target = EnemyFighter();
    caster.SetKI(caster.maxKI());
    const float start = caster.Position().x;

    caster.ChangeState(*caster.ultimateSkillState);
    Handle<DashAndHitSkillControl> control;
    ASSERT_TRUE(StepUntil([&] { return bool(control = Scenes::FindFirst<DashAndHitSkillControl>()); }, 1));
    // It is still preparing, and has not begun to close in.
    constexpr float SHORT_DASH = 0.3f;
    control->DashTime = rush.Why == Miss::OutOfTime ? SHORT_DASH : -1;
    control->BrokenAtFirst = rush.Why != Miss::AtAGuard;
    // The ray passes through a fighter who cannot be touched.
    if (rush.Why == Miss::AtTheEdge) target.SetTouchable(false);
    if (rush.Why == Miss::AtAGuard) {
        target.inputCtr->blockHold = true;
        target.ChangeState(*target.blockState);
    }
    const float dashSpeed = control->DashSpeed;

    ASSERT_TRUE(StepUntil([&] { return caster.stateID() != StateID::UltimateSkillStateID; }, 4));
    const float step = dashSpeed * Time::FIXED_STEP;
    switch (rush.Why) {
        case Miss::None:
            EXPECT_TRUE(IsHitState(target.stateID()));
            EXPECT_EQ(caster.stateID(), StateID::IdleStateID);
            return;
        case Miss::OutOfTime: EXPECT_NEAR(caster.Position().x - start, dashSpeed * SHORT_DASH, 2 * step); break;
        case Miss::AtTheEdge: {
            constexpr float MARGIN = 20;
            const BattleCamera& camera = BattleCamera::I();
            const float ahead = caster.Position().x - camera.Object().Position().x;
            EXPECT_GE(ahead, camera.GetRight() - MARGIN);
            EXPECT_LE(ahead, camera.GetRight() - MARGIN + 2 * step);
            break;
        }
        case Miss::AtAGuard: EXPECT_EQ(target.stateID(), StateID::BlockStateID); break;
    }
    // The backlash deals nothing in the shipped data, so the hit itself is what shows that it landed.
    ASSERT_EQ(caster.stateID(), StateID::HitNormalStateID);
    EXPECT_EQ(caster.hitNormalState->hitData.index, HitDataIndexName::ULTIMATE_MOVE_LOSE);
    EXPECT_FALSE(IsHitState(target.stateID()));
}

INSTANTIATE_TEST_SUITE_P(Authored, Rushing,
                         testing::Values(Rush{"Landing", Miss::None, -30, 30},
                                         Rush{"OutOfTime", Miss::OutOfTime, -100, 100},
                                         Rush{"AtTheEdge", Miss::AtTheEdge, -60, 0},
                                         Rush{"AtAGuard", Miss::AtAGuard, -30, 30}),
                         [](const auto& test) { return std::string(test.param.Name); });
