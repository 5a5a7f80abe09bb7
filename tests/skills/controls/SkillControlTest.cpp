#include "battle/MapInfo.h"
#include "fighters/FighterPhysicController.h"
#include "skills/projectiles/Blasts.h"
#include "support/BattleFixture.h"

namespace {

constexpr int OMBRA = 2, SORREL = 3, ORSOLO = 17, DAZZ = 20, ZAHRIN = 27;

class PassingUltimate : public BattleFixture, public testing::WithParamInterface<int> {};
using Volley = BattleFixture;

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
